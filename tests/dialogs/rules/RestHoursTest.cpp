// The rest dialog's hours and percents over plain values.
#include "dialogs/rules/RestHours.h"

#include <gtest/gtest.h>

namespace {

// Ten percent an hour holds up to 10 hours; 11 and 12 both still give 100, so the result is capped
// at a full heal.
TEST(RestHours, TenPercentAnHourAndAFullHealFromElevenHours) {
    const struct {
        float hours, percent;
    } cases[] = {{0, 0}, {1, 10}, {3, 30}, {7, 70}, {10, 100}, {11, 100}, {12, 100}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RestHealPercent(c.hours), c.percent) << c.hours << " hours";
}

TEST(RestHours, NumbersReadWithoutTrailingZeros) {
    // 2.5 keeps its fraction, and 30 and 100 keep the zeros that belong to the number.
    const struct {
        float value;
        const char* shown;
    } cases[] = {{0, "0"}, {3, "3"}, {30, "30"}, {100, "100"}, {2.5f, "2.5"}, {-4, "-4"}};
    for (const auto& c : cases) EXPECT_EQ(ShortestNumber(c.value), c.shown) << c.value;
}

}  // namespace
