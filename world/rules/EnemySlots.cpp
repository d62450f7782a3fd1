/*
 * Overwrites each enemy's ePOS from a table indexed by group size.
 */
#include "world/rules/EnemySlots.h"

#include <array>
#include <vector>

void SetEnemyPos(EV::ENEMYIDPOSGROUP& eg) {
    // Row n must hold n places, since the loop reads one per enemy; larger groups return before
    // the lookup.
    static const std::array<std::vector<EPOS>, 6> kSlots = {{
        {},
        {EPOS::MD_CENTER},
        {EPOS::MD_OVER, EPOS::MD_UNDER},
        {EPOS::DF_CENTER, EPOS::FW_OVER, EPOS::FW_UNDER},
        {EPOS::MD_CENTER, EPOS::FW_OVER, EPOS::FW_UNDER, EPOS::DF_CENTER},
        {EPOS::MD_CENTER, EPOS::FW_OVER, EPOS::FW_UNDER, EPOS::DF_OVER, EPOS::DF_UNDER},
    }};
    const size_t n = eg.ENEMYs.size();
    if (n == 0 || n >= kSlots.size()) return;
    for (size_t i = 0; i < n; ++i) eg.ENEMYs[i].ePOS = kSlots[n][i];
}
