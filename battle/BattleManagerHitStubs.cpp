// The director's facilities the hit frames and deaths call that are still to come: each logs that it is not
// built yet.
#include "battle/BattleManager.h"
#include "engine/core/Debug.h"

void BattleManager::Lose() { Debug::Log("BattleManager.Lose is not built yet"); }
