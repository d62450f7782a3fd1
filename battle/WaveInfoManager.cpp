/*
 * Writes the wave numbers at once, then a coroutine waits and starts two alpha fades and a slide
 * of the panel side by side.
 */
#include "battle/WaveInfoManager.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {
void FadeIn(const Ref<GameObject>& obj) {
    Ref<CanvasGroup> g = ComponentOf<CanvasGroup>(obj);
    if (!g) return;
    // The callbacks outlive this call, so each tests the group again.
    Tween::To<float>(
        g, [g] { return g ? g->alpha : 0.0f; },
        [g](const float& a) {
            if (g) g->alpha = a;
        },
        1, 0.2f, "alpha");
}
}  // namespace

void WaveInfoManager::ShowWaveInfo(int w, int wall) {
    if (Wave) Wave->text = std::to_string(w);
    if (WaveAll) WaveAll->text = std::to_string(wall);
    StartCoroutine(FadeWaveInfo());
}

Routine WaveInfoManager::FadeWaveInfo() {
    co_await Wait(1.2f);
    FadeIn(BG);
    FadeIn(TextPanel);
    // Nothing awaits the tweens; the slide outlasts the fades by 0.1 s.
    Tween::LocalMove(Ref<Transform>(transform()), {-1.4f, 409, 0}, 0.3f).SetEase(Ease::OutCirc);
}
