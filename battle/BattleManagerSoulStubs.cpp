// The soul drive, still to come: logs that it is not built yet.
#include "battle/BattleManager.h"
#include "engine/core/Debug.h"

void BattleManager::SDFade(bool, int, int, float, bool) { Debug::Log("BattleManager.SDFade is not built yet"); }
