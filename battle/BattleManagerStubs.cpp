// Director facilities the cut scenes call that the director does not have yet: each logs that it is not
// built yet.
#include "battle/BattleManager.h"
#include "engine/core/Debug.h"

namespace {
void NotBuiltYet(const char* what) { Debug::Log(std::string(what) + " is not built yet"); }
}  // namespace

void BattleManager::ShowCredit(std::vector<CUT::TextScript>) { NotBuiltYet("BattleManager.ShowCredit"); }
void BattleManager::ShowEndCredit(std::vector<CUT::TextScript>) { NotBuiltYet("BattleManager.ShowEndCredit"); }
