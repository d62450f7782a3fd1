// The rules of scrolling a row into view, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/ScrollToCore.h"

namespace {

TEST(ScrollToCore, TargetsScrollIntoView) {
    EXPECT_EQ(ScrollToCore(500, 500, 50, -100, 1), 0);  // content no taller than the viewport
    EXPECT_EQ(ScrollToCore(300, 500, 50, -100, 1), 0);
    EXPECT_FLOAT_EQ(ScrollToCore(1000, 500, 100, -300, 1), (1000 - 300 + 100 - 500) / 500.0f);
    EXPECT_FLOAT_EQ(ScrollToCore(1000, 500, 100, -700, 0.5f), 0.2f);
    EXPECT_FLOAT_EQ(ScrollToCore(1000, 500, 100, -300, 0), 1);  // clamped
    EXPECT_FLOAT_EQ(ScrollToCore(1000, 500, 100, -1000, 0), 0);
}

}  // namespace
