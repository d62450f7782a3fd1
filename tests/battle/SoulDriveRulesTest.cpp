// How long a soul drive lasts by the item's level, as the card's clock shows it, and how the vessel's soul
// gauge steps to a new value.
#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/CountdownText.h"
#include "battle/rules/SoulDriveCount.h"
#include "battle/rules/SoulGaugeStep.h"

namespace {

TEST(SoulDriveCount, TenSecondsAtLevelOneTwoMorePerLevelCappedAtTheClocksLast) {
    // The count is in hundredths of a second: 800 + 200 * level, held between 0 and 9999. Level 46
    // would give 10000 and is cut to 9999; -10 would give -1200 and is raised to 0. At level
    // 2000000000 the product does not fit a 32-bit int, so the cap has to hold there too.
    const struct {
        int lv;
        int count;
        const char* clock;
    } cases[] = {
        {1, 1000, "10:00"},   {2, 1200, "12:00"}, {45, 9800, "98:00"}, {46, 9999, "99:99"},
        {100, 9999, "99:99"}, {0, 800, "08:00"},  {-10, 0, "00:00"},   {2000000000, 9999, "99:99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoulDriveCount(c.lv), c.count) << c.lv;
        EXPECT_EQ(CountdownText(SoulDriveCount(c.lv)), c.clock) << c.lv;
    }
}

// Lists the values after `from`, up to and including `to`. The bound of 200 ends the loop if a
// step rule never arrives.
std::vector<int> Road(int from, int to) {
    std::vector<int> shown;
    for (int v = from; v != to && shown.size() < 200;) shown.push_back(v = SoulGaugeStep(v, to));
    return shown;
}

TEST(SoulGaugeStep, HalvesBigGapsThenTicksByOne) {
    // From 25 the gap is still above 20, and 25 / 2 is 12, which gives 13; from there it ticks.
    EXPECT_EQ(Road(100, 0), (std::vector<int>{50, 25, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}))
        << "sixteen steps down from a full gauge";
    EXPECT_EQ(Road(57, 60), (std::vector<int>{58, 59, 60}));
    EXPECT_EQ(Road(0, 100).front(), 50);
    EXPECT_EQ(Road(0, 100).size(), 16u) << "50, 75, 87, then one by one to 100";
    EXPECT_EQ(SoulGaugeStep(40, 20), 39) << "a gap of exactly 20 moves by one";
    EXPECT_EQ(SoulGaugeStep(41, 20), 31) << "a gap of 21 halves (whole division)";
    EXPECT_EQ(SoulGaugeStep(60, 60), 60);
}

}  // namespace
