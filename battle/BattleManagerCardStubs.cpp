// The director's camera shake and screen flash, which the paid deck reload and the cut scenes call, until the
// director's own are built: each logs that it is not built yet.
#include "battle/BattleManager.h"
#include "engine/core/Debug.h"

void BattleManager::ShakeCamera(float, float, int) { Debug::Log("BattleManager.ShakeCamera is not built yet"); }

Routine BattleManager::CoPPS(float) {
    Debug::Log("BattleManager.CoPPS is not built yet");
    co_return;
}
