// What a level ability of an item does to a card, and the sound volume by the number of cards it changes.
#include <gtest/gtest.h>

#include "cards/rules/ChoiceLevel.h"

namespace {

TEST(ChoiceLevel, LevelAbilitiesAddMultiplySubtractAndDivide) {
    using enum ITEM::ESOULABITYPE;
    struct Case {
        ITEM::ESOULABITYPE kind;
        int level, value;
        std::optional<int> result;
    };
    const Case cases[] = {
        {LV, 3, 2, 5},
        {LVx, 3, 2, 6},
        {LVD, 3, 2, 1},
        {LVD, 1, 3, -2},
        {LVDx, 5, 2, 2},
        {LVDx, 5, 0, 0},  // a divisor of 0 gives 0 rather than a crash
        {LVDx, -5, 2, -2},
        {CHANGE, 5, 2, std::nullopt},
        {RANGE, 5, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.kind)) + " " + std::to_string(c.level) + " " + std::to_string(c.value));
        EXPECT_EQ(ChoiceLevel(c.kind, c.level, c.value), c.result);
    }
}

TEST(ChoiceLevel, ManyCardsAtOnceAreQuieterAndMoreThanFiveSilent) {
    const std::pair<int, float> cases[] = {{1, 0.6f}, {2, 0.4f}, {3, 0.3f}, {4, 0.2f}, {5, 0.1f}, {6, 0.0f}, {0, 0.0f}};
    for (auto [count, factor] : cases) EXPECT_FLOAT_EQ(ChoiceVolumeFactor(count), factor) << count;
}

}  // namespace
