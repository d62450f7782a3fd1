// The rules of weakness icons, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/WeakIconStyle.h"

namespace {

// Both grades of resistance share one mark and colour, as do both grades of weakness.
TEST(WeakIconStyle, GradesShowTheirMarks) {
    using W = CharaData::EWEAK;
    const struct {
        W weak;
        float alpha;
        const char* mark;
        bool sized;
        float red;
    } cases[] = {
        {W::NO, 0.5f, "", false, 0},      {W::REGIST, 1, "↓", true, 0.6f}, {W::HIGH_REGIST, 1, "↓", true, 0.6f},
        {W::INVAILD, 1, "X", true, 0.6f}, {W::WEAK, 1, "↑", true, 0.9f},   {W::MID_WEAK, 1, "↑", true, 0.9f},
    };
    for (const auto& c : cases) {
        auto style = WeakIconStyleFor(c.weak);
        // Stops the test before the lines below dereference a missing style.
        ASSERT_TRUE(style);
        EXPECT_FLOAT_EQ(style->iconAlpha, c.alpha);
        EXPECT_EQ(style->mark, c.mark);
        EXPECT_EQ(style->fontSize.has_value(), c.sized);
        // The NO row has no mark to colour, so its red value is never compared.
        if (c.sized) {
            EXPECT_FLOAT_EQ(style->markColor->r, c.red);
        }
    }
    // A value outside the known grades yields no style instead of a default one.
    EXPECT_FALSE(WeakIconStyleFor(static_cast<W>(42)));
}

}  // namespace
