// The post-battle sync gain and its row's rules, in single precision, without a scene.
#include <gtest/gtest.h>

#include <vector>

#include "menu/rules/SyncGain.h"

namespace {
using namespace SyncGain;

TEST(SyncGain, TheGainFollowsTheRateBand) {
    struct Case {
        float average, rate, exp;
        bool half, ring;
        float gain;
    };
    const std::vector<Case> cases = {
        {1.2f, 8, 0, false, false, 6.00f},   {1.2f, 15, 0, false, false, 4.80f},
        {1.2f, 30, 0, false, false, 1.80f},  {1.2f, 60, 0, false, false, 0.96f},  // f = 0.8, in single precision
        {1.2f, 10, 0, false, false, 4.80f},  {1.2f, 20, 0, false, false, 1.80f},
        {1.2f, 50, 0, false, false, 1.08f},  {1.0f, 100, 0, false, false, 0.40f},  // f = 0.4 at 100
        {3, 5, 0, false, false, 10.00f},                                           // 15 is capped to 10
        {3, 5, 2, false, false, 12.00f},                                           // the EXP comes after the cap
        {3, 5, 2, true, false, 6.00f},       {3, 5, 2, true, true, 9.00f},
        {3, 5, 2, false, true, 18.00f},      {0, 5, 0, false, false, 0.01f},    // the minimum
        {0, 5, 0, true, true, 0.01f},        {5, 101, 3, false, false, 3.00f},  // over 100.1 only the EXP
        {1, 60, 10, false, false, 8.79f},  // the EXP is scaled by f too; 8.7999997 in single precision floors to 8.79
        {0.37f, 12, 0, false, false, 1.48f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Gain(c.average, c.rate, c.exp, c.half, c.ring), c.gain)
            << c.average << " at " << c.rate << " exp " << c.exp << (c.half ? " half" : "") << (c.ring ? " ring" : "");
}

TEST(SyncGain, HalfGainDriversAreTheFourNamedOnes) {
    for (int id : {1594, 3075, 3078, 3079}) EXPECT_TRUE(IsHalfGainDriver(id)) << id;
    for (int id : {0, 1593, 3001, 3076, 3077}) EXPECT_FALSE(IsHalfGainDriver(id)) << id;
}

TEST(SyncGain, OverSyncIsTriedOnlyAfterAHardOrLongBattle) {
    EXPECT_FALSE(TriesOverSync(0.06f, 2));
    EXPECT_TRUE(TriesOverSync(0.07f, 1));
    EXPECT_TRUE(TriesOverSync(0.04f, 3));
    EXPECT_FALSE(TriesOverSync(0, 0));
}

TEST(SyncGain, ABonusOpensOverTheOldRateUpToTheNewOne) {
    auto at = [](float r) {
        ITEM::SyncBounus b;
        b.CON_SYNCRATE = r;
        return b;
    };
    std::vector<ITEM::SyncBounus> bonuses = {at(20), at(25), at(50), at(150)};
    EXPECT_EQ(NewBonuses(bonuses, 20, 5), 1);  // 20 is not new, 25 is
    EXPECT_EQ(NewBonuses(bonuses, 19.5f, 0.5f), 1);
    EXPECT_EQ(NewBonuses(bonuses, 10, 40), 3);
    EXPECT_EQ(NewBonuses(bonuses, 25.01f, 10), 0);
    EXPECT_EQ(NewBonuses(bonuses, 99, 1), 0);  // over-sync bonuses are never reached
}

TEST(SyncGain, TheCountUpStepsByHundredths) {
    EXPECT_EQ(CountUpSteps(1.00f), 100);
    EXPECT_EQ(CountUpSteps(0.01f), 1);
    EXPECT_EQ(CountUpSteps(4.8f), 481);  // 4.8f x 100 is a little over 480
    EXPECT_FLOAT_EQ(CountUpValue(30, 0), 30.01f);
    EXPECT_FLOAT_EQ(CountUpValue(30, 99), 31.0f);
    // From 99.5 by 1.00 the shown value passes 100 after fifty steps: the text stops there.
    int shownSteps = 0;
    for (int i = 0; i < CountUpSteps(1.0f); ++i)
        if (CountUpValue(99.5f, i) <= 100) ++shownSteps;
    EXPECT_EQ(shownSteps, 50);
}
}  // namespace
