// The rest and quick-heal panels' behaviour after their OK. The heal runs on the town, so it ends with the
// town rather than with a dialog that may be reopened meanwhile.
#include <cmath>

#include "battle/BattleManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "world/CityManager.h"

namespace {

Ref<::CityManager> Town() {
    Ref<GameObject> holder = GameObject::Find("CityManager");
    return ComponentOf<::CityManager>(holder);
}

}  // namespace

Routine ConfirmManager::BreakExe() {
    const float h = UiBREAKSlider ? UiBREAKSlider->value() : 0.0f;
    if (Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        Ref<CanvasGroup> target = group;
        auto get = [target] { return target ? target->alpha : 0.0f; };
        auto set = [target](const float& a) {
            if (target) target->alpha = a;
        };
        Tween::To<float>(group, get, set, 0.0f, 2.5f, "alpha");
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
    Ref<GameObject> director = GameObject::Find(BattleManager::kObjectName);
    if (Ref<BattleManager> bm = ComponentOf<BattleManager>(director)) {
        bm->PlayQuickHealFX();
        bm->NextBehavior();
    }
    gameObject()->SetActive(false);
}
