// The rest and quick-heal panels' behaviour after their OK. The heal runs on the town, so it ends with the
// town rather than with a dialog that may be reopened meanwhile.
#include <cmath>

#include "battle/BattleManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/rules/RestHours.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/ui/Slider.h"
#include "shell/LongLivedObjects.h"
#include "world/CityManager.h"

using LongLived::Town;

void ConfirmManager::ChangeBreakTime() {
    const float h = UiBREAKSlider ? UiBREAKSlider->value() : 0.0f;
    healvalue = RestHealPercent(h);
    ShowRestHours(h);
}

void ConfirmManager::ShowRestHours(float hours) {
    if (!UiCONFIRM_TEXT) return;
    UiCONFIRM_TEXT->text = Word("きゅうそくするジカンをセッテイしてください\n@Aジカン(+HP@B% +SP@C%)\n",
                                ShortestNumber(hours), ShortestNumber(healvalue), ShortestNumber(healvalue));
}

Routine ConfirmManager::BreakExe() {
    const float h = UiBREAKSlider ? UiBREAKSlider->value() : 0.0f;
    if (Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        LongLived::FadeGroup(group, 0.0f, 2.5f);
    }
    if (Ref<::CityManager> town = Town())
        town->StartCoroutine(town->HEAL(static_cast<int>(std::lround(h)), h / 10.0f));
    else
        Debug::LogError("ConfirmManager.BreakExe: no town to rest in");
    co_await Wait(3.0f);
    gameObject()->SetActive(false);
}

void ConfirmManager::QuickHeal() {
    if (Ref<::CityManager> town = Town()) town->QuickHEAL();
    if (Ref<BattleManager> bm = LongLived::Director()) {
        bm->PlayQuickHealFX();
        bm->NextBehavior();
    }
    gameObject()->SetActive(false);
}
