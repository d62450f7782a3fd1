// A turn's action points and soul points.
#include <gtest/gtest.h>

#include "actions/rules/ActionPoints.h"

namespace {

TEST(ActionPoints, ResetCapsAtFiveAndDropsTheBattleStartBonus) {
    struct Case {
        ActionPointsState in;
        int select;
        bool awake;
        int allowance;
    };
    const Case cases[] = {
        {{4, 3, false}, 4, false, 5},                               // 7 capped at 5
        {{3, 1, false}, 3, false, 4}, {{3, 0, true}, 2, false, 2},  // the bonus point goes after the first turn
        {{1, 0, true}, 1, true, 1},                                 // not below one point
        {{5, 5, false}, 5, false, 5},
    };
    for (const auto& c : cases) {
        auto r = ResetActionPoints(c.in);
        EXPECT_EQ(r.select, c.select);
        EXPECT_EQ(r.awakeBonus, c.awake);
        EXPECT_EQ(r.allowance, c.allowance);
    }
}

TEST(ActionPoints, SoulPointsCapAtTheMaximumAndNeverGoNegative) {
    struct Case {
        int sp, change, max, want;
    };
    const Case cases[] = {
        {90, 5, 100, 95},  {90, 20, 100, 100}, {40, 20, 50, 50},  // the actor's own maximum
        {10, -30, 100, 0},                                        // never below 0
        {0, 0, 100, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SoulPointsAfterChange(c.sp, c.change, c.max), c.want);
}

}  // namespace
