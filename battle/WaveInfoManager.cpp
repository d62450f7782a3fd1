#include "battle/WaveInfoManager.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/LongLivedObjects.h"

void WaveInfoManager::ShowWaveInfo(int w, int wall) {
    if (Wave) Wave->text = std::to_string(w);
    if (WaveAll) WaveAll->text = std::to_string(wall);
    StartCoroutine(FadeWaveInfo());
}

Routine WaveInfoManager::FadeWaveInfo() {
    co_await Wait(1.2f);
    LongLived::FadeGroupOf(BG, 1, 0.2f);
    LongLived::FadeGroupOf(TextPanel, 1, 0.2f);
    Tween::LocalMove(Ref<Transform>(transform()), {-1.4f, 409, 0}, 0.3f).SetEase(Ease::OutCirc);
}
