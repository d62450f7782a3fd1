// The paid reload's HP price by game mode, its label, and the pile counter.
#include <gtest/gtest.h>

#include "cards/rules/ReloadPrice.h"

namespace {

// Checks what a paid reload leaves of the HP, the label of its price and the pile counter.
// HpAfterReload returns the HP that remains, not the cost: NORMAL keeps 75%, EASY 90% and HARD
// 50%, truncated but at least 1. HARD turns 3 into 1.5 and so 1, and 1 into 0.5, which is raised
// to 1.
TEST(ReloadPrice, HpPriceByMode) {
    struct Case {
        EGAMEMODE mode;
        int hp, want;
        const char* percent;  // nullptr: free
    };
    const Case cases[] = {
        {EGAMEMODE::NORMAL, 7, 5, "-25%"},  // 5.25 truncated
        {EGAMEMODE::NORMAL, 100, 75, "-25%"},    {EGAMEMODE::EASY, 10, 9, "-10%"},
        {EGAMEMODE::EASY, 19, 17, "-10%"},                                         // 17.1
        {EGAMEMODE::HARD, 1, 1, "-50%"},                                           // never kills
        {EGAMEMODE::HARD, 3, 1, "-50%"},         {EGAMEMODE::EASY, 1, 1, "-10%"},  // 0.9 becomes 1
        {EGAMEMODE::VERYEASY, 40, 40, nullptr},  {EGAMEMODE::VERYHARD, 40, 40, nullptr},
        {EGAMEMODE::ULTRAHARD, 40, 40, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(HpAfterReload(c.mode, c.hp), c.want);
        auto percent = ReloadPricePercent(c.mode);
        // A free mode has to give no label at all, not a zero percentage.
        if (c.percent) {
            ASSERT_TRUE(percent);
            EXPECT_EQ(*percent, c.percent);
        } else {
            EXPECT_FALSE(percent);
        }
    }
}

// Two digits are a minimum: 5 is padded to 05, but 123 is not cut.
TEST(ReloadPrice, PileCounterText) {
    EXPECT_EQ(PileCounterText(5), "x05");
    EXPECT_EQ(PileCounterText(0), "x00");
    EXPECT_EQ(PileCounterText(12), "x12");
    EXPECT_EQ(PileCounterText(123), "x123");
}

}  // namespace
