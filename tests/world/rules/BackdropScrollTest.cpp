// The backdrop strips' wrap, placement and slow-down.
#include <gtest/gtest.h>

#include <vector>

#include "world/rules/BackdropScroll.h"

namespace {

TEST(BackdropScroll, StripsWrapWithTheirPeriod) {
    const struct {
        float x, speed, wrapped;
    } cases[] = {
        {-1056, -20, 0}, {-1055, -20, -1055}, {-500, -20, -500},  // leftward
        {1, 20, -1055},  {0, 20, 0},          {-3, 20, -3},       // rightward
        {5, 0, 5},                                                // still
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(WrapLayerX(c.x, c.speed), c.wrapped) << c.x << " at " << c.speed;
}

TEST(BackdropScroll, NewPicturesStartWhereTheirSpeedPutsThem) {
    EXPECT_FLOAT_EQ(PlacedLayerX(-300, -20, true, false), 0);
    EXPECT_FLOAT_EQ(PlacedLayerX(-300, 0, false, false), 0);
    EXPECT_FLOAT_EQ(PlacedLayerX(-300, -20, false, true), -500);
    EXPECT_FLOAT_EQ(PlacedLayerX(-300, -20, false, false), -320);
    EXPECT_FLOAT_EQ(PlacedLayerX(-1050, -20, false, false), 0);
    EXPECT_FLOAT_EQ(PlacedLayerX(-10, 20, false, false), -1055);
}

TEST(BackdropScroll, SlowDownsHalveUntilTheyStop) {
    // Halving runs while the speed is over 2, so 20 passes 2.5 and stops after a fourth wait at 1.25.
    EXPECT_EQ(PlanSlowDown(20, false).speeds, (std::vector<float>{10, 5, 2.5f, 1.25f}));
    EXPECT_EQ(PlanSlowDown(10, false).speeds, (std::vector<float>{5, 2.5f, 1.25f}));
    EXPECT_EQ(PlanSlowDown(3, false).speeds, (std::vector<float>{1.5f}));
    EXPECT_TRUE(PlanSlowDown(1, false).speeds.empty());    // stops at once
    EXPECT_TRUE(PlanSlowDown(-30, false).speeds.empty());  // leftward speeds stop at once
    EXPECT_FALSE(PlanSlowDown(20, false).autoAfter);
    EXPECT_FLOAT_EQ(PlanSlowDown(20, false).speedAfter, 0);

    SlowDown far = PlanSlowDown(-30, true);  // the far layer halves once and runs on
    EXPECT_EQ(far.speeds, (std::vector<float>{-15}));
    EXPECT_TRUE(far.autoAfter);
    EXPECT_FLOAT_EQ(far.speedAfter, -30);
}

}  // namespace
