// The first enemy target and the next/previous buttons.
#include <gtest/gtest.h>

#include "cards/rules/TargetCycle.h"

namespace {

TEST(TargetCycle, FirstTargetIsTheRightmostEnemy) {
    EXPECT_EQ(RightmostEnemy({-100, 50, 20}), 1);
    EXPECT_EQ(RightmostEnemy({30, 80, 80}), 1);  // the first of equals
    EXPECT_EQ(RightmostEnemy({5}), 0);
    EXPECT_EQ(RightmostEnemy({}), -1);
}

TEST(TargetCycle, ANewTurnsTargetIsTheRightmostOfTheLiving) {
    struct Case {
        std::vector<float> x;
        std::vector<bool> dead;
        int want;
    };
    const Case cases[] = {
        {{-100, 50, 20}, {false, true, false}, 2},  // the rightmost has fallen
        {{-100, 50, 20}, {false, false, false}, 1},
        {{-100, 50, 20}, {true, true, true}, 1},  // nobody lives: as before
        {{}, {}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(RightmostLivingEnemy(c.x, c.dead), c.want);
}

TEST(TargetCycle, NextAndPreviousWrapAndSkipTheDead) {
    struct Case {
        int from;
        std::vector<bool> dead;
        int step;
        std::optional<int> want;
    };
    const Case cases[] = {
        {0, {false, true, false}, +1, 2},           // skips the dead second
        {2, {false, true, false}, +1, 0},           // wraps to the first
        {0, {false, false, false}, -1, 2},          // previous from the first: the last
        {0, {false, false, true}, -1, 1},           // ... the last living one
        {1, {true, false, true}, +1, 1},            // alone: stays on itself
        {0, {true, true, true}, +1, std::nullopt},  // nobody alive: stops after one cycle
        {0, {true, true, true}, -1, std::nullopt}, {0, {}, +1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(StepLivingEnemy(c.from, c.dead, c.step), c.want);
    }
}

}  // namespace
