/*
 * Answers the cut-scene start with a log line alone.
 */
#include "battle/BattleManager.h"

#include "engine/core/Debug.h"

void BattleManager::AwakeCutScene() { Debug::Log("BattleManager.AwakeCutScene: the cut-scene interpreter is not built yet"); }
