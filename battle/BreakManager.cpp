/*
 * Update compares the shown enemy's BREAK with the slider and, when they differ, starts one
 * coroutine that steps the bar until they agree, the enemy drops out or the bar is full.
 */
#include "battle/BreakManager.h"

#include "battle/BattleManager.h"
#include "battle/Blinker.h"
#include "battle/Status.h"
#include "battle/rules/BarStep.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void BreakManager::Awake() { battleManager = GameObject::Find(BattleManager::kObjectName); }

Ref<Status> BreakManager::Shown() const {
    Ref<Status> s = ComponentOf<Status>(CHARA);
    if (!s || !s->charaData || s->charaData->TARGETFLG || s->charaData->DEATH) return {};
    return s;
}

void BreakManager::Update() {
    if (!ON || BREAKTWEENflg || !UiBREAKSLIDER) return;
    Ref<Status> s = Shown();
    if (!s || s->BREAK == static_cast<int>(UiBREAKSLIDER->value())) return;
    // Raised before the coroutine starts so that later frames cannot start a second one; every way
    // out of the loop reaches the line that lowers it.
    BREAKTWEENflg = true;
    StartCoroutine(BREAKTween());
}

Routine BreakManager::BREAKTween() {
    while (true) {
        // Fetched anew at each step, because the enemy may die or be swapped during the wait.
        Ref<Status> s = Shown();
        if (!s || !UiBREAKSLIDER || s->BREAK == static_cast<int>(UiBREAKSLIDER->value())) break;
        UiBREAKSLIDER->SetValue(static_cast<float>(BarStep(static_cast<int>(UiBREAKSLIDER->value()), s->BREAK)));
        Ref<Blinker> blink = ComponentOf<Blinker>(UiFill);
        if (static_cast<int>(UiBREAKSLIDER->value()) == static_cast<int>(UiBREAKSLIDER->maxValue())) {
            ON = false;
            if (blink) blink->SetEnabled(true);
            break;
        }
        if (blink) blink->SetEnabled(false);
        // A stopped Blinker leaves the alpha wherever it was, so the whole colour is written to
        // bring it back to 1.
        if (UiFill) UiFill->color = Color(0.925f, 0.7f, 0, 1);
        co_await Wait(0.01f);
    }
    BREAKTWEENflg = false;
}
