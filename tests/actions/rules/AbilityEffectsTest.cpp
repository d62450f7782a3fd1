// The numbers of the soul abilities in battle: overclock, the alternate form, decoy, bail-out, the colours.
#include <gtest/gtest.h>

#include "actions/rules/AbilityEffects.h"

namespace {

TEST(AbilityEffects, OverclockKeepsATenthOfTheHPAndAddsAPointUpToFive) {
    // 19 gives 1 and 20 gives 2, so the tenth is rounded down, and the result is at least 1 even
    // from 0 HP.
    const std::pair<int, int> hp[] = {{9, 1}, {15, 1}, {250, 25}, {1, 1}, {0, 1}, {19, 1}, {20, 2}};
    for (auto [before, after] : hp) EXPECT_EQ(OverclockHP(before), after) << before;
    EXPECT_EQ(OverclockAllowance(3), 4);
    EXPECT_EQ(OverclockAllowance(4), 5);
    EXPECT_EQ(OverclockAllowance(5), 5);
}

TEST(AbilityEffects, AlternateFormCoolDownAndHP) {
    // The first argument adds 10 per point to 170, so 3 gives 200; true overrides this with 1.
    EXPECT_EQ(AlternateCoolTime(3, false), 200);
    EXPECT_EQ(AlternateCoolTime(0, false), 170);
    EXPECT_EQ(AlternateCoolTime(3, true), 1);
    EXPECT_EQ(AlternateHP(120, 30), 150);
}

TEST(AbilityEffects, DecoyDrawsEveryHateAndBailoutRevivesTheFallenInOrder) {
    std::vector<float> hates = {40, 12, 7};
    // The list is changed in place: index 1 gets 512 and the others drop to 0, whatever they held.
    DecoyHate(hates, 1);
    EXPECT_EQ(hates, (std::vector<float>{0, 512, 0}));
    EXPECT_EQ(BailoutRevivals({true, false, true}), (std::vector<int>{0, 2}));
    EXPECT_TRUE(BailoutRevivals({false, false}).empty());
}

TEST(AbilityEffects, ColoursByElement) {
    using enum CharaData::EELEMNT;
    EXPECT_EQ(AbilityColor(FLAME), Color(1, 0, 0, 1));
    EXPECT_EQ(AbilityColor(VOLT), Color(1, 0.92f, 0.016f, 1));
    EXPECT_EQ(AbilityColor(DARK), Color(1, 0.1f, 1, 1));
    // NO and HEAL share one colour, unlike the three elements above.
    EXPECT_EQ(AbilityColor(NO), Color(0.4f, 0.2f, 0.6f, 1));
    EXPECT_EQ(AbilityColor(HEAL), Color(0.4f, 0.2f, 0.6f, 1));
}

}  // namespace
