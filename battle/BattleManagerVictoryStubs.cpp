// The win and the battle's end, still to come: each logs that it is not built yet.
#include "battle/BattleManager.h"
#include "engine/core/Debug.h"

Routine BattleManager::Win() {
    Debug::Log("BattleManager.Win is not built yet");
    co_return;
}

Routine BattleManager::WinPose(Ref<GameObject>, float) {
    Debug::Log("BattleManager.WinPose is not built yet");
    co_return;
}

void BattleManager::TerminateBattle(bool, bool) { Debug::Log("BattleManager.TerminateBattle is not built yet"); }
