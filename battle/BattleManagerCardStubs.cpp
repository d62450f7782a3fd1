// Cards on the table (cards/): a stand-in body for the director's camera shake, which the paid deck reload
// calls, until the director's own is built.
#include "battle/BattleManager.h"
#include "engine/core/Debug.h"

void BattleManager::ShakeCamera(float, float, int) { Debug::Log("BattleManager.ShakeCamera is not built yet"); }
