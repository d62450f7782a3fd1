/*
 * Pure arithmetic on turn and soul points; the caller stores the results.
 */
#include "actions/rules/ActionPoints.h"

#include <algorithm>

ActionPointsResult ResetActionPoints(const ActionPointsState& s) {
    ActionPointsResult r{s.select, s.awakeBonus, 0};
    // Select 3 with the bonus and 1 earned point leaves select 2 and allowance 3; at select 1 the
    // bonus is kept.
    if (r.awakeBonus && r.select > 1) {
        r.awakeBonus = false;
        --r.select;
    }
    r.allowance = std::min(r.select + s.selectAdd, 5);
    return r;
}

// std::clamp needs low <= high, so a negative maximum counts as 0.
int SoulPointsAfterChange(int sp, int change, int maxSp) { return std::clamp(sp + change, 0, std::max(maxSp, 0)); }
