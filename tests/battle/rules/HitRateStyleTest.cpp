// The rules of the hit counter's rate rows, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/HitRateStyle.h"

namespace {

TEST(HitRateStyle, RatesFallInTheirRows) {
    const struct {
        float rate;
        int fontSize;  // 0: the template's look stays
        float red;
    } cases[] = {{0.99f, 0, 0},  {1, 30, 0.725f}, {1.5f, 32, 0.825f}, {2, 34, 0.925f},
                 {3, 36, 0.96f}, {4, 38, 1},      {9, 38, 1}};
    for (const auto& c : cases) {
        auto style = HitRateStyleFor(c.rate);
        if (c.fontSize == 0) {
            EXPECT_FALSE(style) << c.rate;
            continue;
        }
        ASSERT_TRUE(style) << c.rate;
        EXPECT_EQ(style->fontSize, c.fontSize) << c.rate;
        EXPECT_FLOAT_EQ(style->color.r, c.red) << c.rate;
    }
    EXPECT_EQ(HitRatePercent(1.25f), 125);
    EXPECT_EQ(HitRatePercent(0.005f), 0);  // half a percent goes to the even neighbour
    EXPECT_FLOAT_EQ(HitTotalShift(12345), -150);
    EXPECT_FLOAT_EQ(HitTotalShift(7), -30);
}

}  // namespace
