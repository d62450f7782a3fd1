// The rules of timed battle counts as shown, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/CountdownText.h"

namespace {

TEST(CountdownText, FourDigitsSplitByAColon) {
    const struct {
        int count;
        const char* text;
    } cases[] = {{9999, "99:99"}, {9994, "99:94"}, {1000, "10:00"}, {5, "00:05"}, {0, "00:00"}, {-5, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(CountdownText(c.count), c.text) << c.count;
}

}  // namespace
