// The damage formula's entry as the hit frames call it, until the formula itself is built: it logs that it
// is not built yet and shows nothing.
#include "actions/ActionManager.h"

std::string ActionManager::CalcDamage(bool, int, std::string&, std::string&, int&) {
    NotBuiltYet("CalcDamage (flg, seq, WR, debuff, eDAMGETYPE)");
    return {};
}
