#include "cutscenes/FukidashiManager.h"

#include "cutscenes/CutSceneHubs.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"

CUT::ETALKFUKIDASHITYPE FukidashiManager::CheckSize(const std::string& script, CUT::ETALKFUKIDASHITYPE type) const {
    (void)script;
    return type;
}

void FukidashiManager::SetSprite(CUT::ETALKFUKIDASHITYPE type, bool flip) {
    (void)type;
    (void)flip;
    Debug::Log("FukidashiManager.SetSprite is not built yet");
}

Routine FukidashiManager::StartWaitTalk(std::string name, std::string script, float wait, bool flip, bool flg) {
    (void)flip;
    (void)flg;
    if (wait > 0) co_await Wait(wait);
    if (NAME) NAME->text = name;
    if (MESSAGE) MESSAGE->text = script;
}

Routine FukidashiManager::FadeAndSelfDestruct(float wait) {
    CutHubs::FadeGroup(GetComponent<CanvasGroup>(), 0, wait);
    co_await Wait(wait);
    Destroy(gameObject());
}
