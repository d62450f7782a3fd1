// The battle set-up's rules: enemy scaling by mode and level, the sync-rate table, the accessory bonuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/records/Enemy.h"
#include "battle/rules/AccessoryBonuses.h"
#include "battle/rules/EnemyScaling.h"
#include "battle/rules/SyncRateFactor.h"

namespace {

// The rows fit a step of 0.05 for each level above the first, so NORMAL level 3 gives 2 x 0.05 =
// 0.1, and a step of 0.2 for a boss, 2 x 0.2 = 0.4. HARD adds 0.1 to an ordinary enemy, yet its
// level 3 boss stays at 0.4. StormBit, MagnaBit and SoulZero get 0 even at high levels.
TEST(EnemyScaling, FactorByModeLevelAndKind) {
    struct Case {
        EGAMEMODE mode;
        int level;
        bool boss;
        ENEMYID id;
        float f;
    };
    const Case cases[] = {
        {EGAMEMODE::NORMAL, 1, false, ENEMYID::Worm, 0},    {EGAMEMODE::NORMAL, 3, false, ENEMYID::Worm, 0.1f},
        {EGAMEMODE::NORMAL, 3, true, ENEMYID::Worm, 0.4f},  {EGAMEMODE::HARD, 1, false, ENEMYID::Worm, 0.1f},
        {EGAMEMODE::HARD, 3, false, ENEMYID::Worm, 0.2f},   {EGAMEMODE::HARD, 3, true, ENEMYID::Worm, 0.4f},
        {EGAMEMODE::HARD, 1, true, ENEMYID::Worm, 0.1f},    {EGAMEMODE::VERYHARD, 1, false, ENEMYID::Worm, 0},
        {EGAMEMODE::EASY, 2, false, ENEMYID::Imago, 0.05f}, {EGAMEMODE::HARD, 5, false, ENEMYID::StormBit, 0},
        {EGAMEMODE::HARD, 5, true, ENEMYID::MagnaBit, 0},   {EGAMEMODE::NORMAL, 9, false, ENEMYID::SoulZero, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EnemyScaleFactor(c.mode, c.level, c.boss, c.id), c.f, 1e-6f)
            << static_cast<int>(c.mode) << " level " << c.level << (c.boss ? " boss " : " ") << static_cast<int>(c.id);
}

TEST(EnemyScaling, ModeNotesGoToTheLog) {
    std::vector<std::string> log;
    EnemyScaleFactor(EGAMEMODE::NORMAL, 1, true, ENEMYID::Worm, &log);
    EnemyScaleFactor(EGAMEMODE::EASY, 1, false, ENEMYID::Worm, &log);
    EnemyScaleFactor(EGAMEMODE::HARD, 1, false, ENEMYID::Worm, &log);
    // Notes are appended in call order and the HARD call adds none, so three calls leave two
    // lines. The assert guards the indexing below.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "★NORMAL EVENT:補正なし");
    EXPECT_EQ(log[1], "★EASY:補正なし");
}

TEST(EnemyScaling, BonusesRoundHalvesToEven) {
    Enemy row;
    row.MAXHP = 100;
    row.ATK = 20;
    row.DEF = 25;  // 0.1 x 25 = 2.5 -> 2
    row.PSY = 75;  // 7.5 -> 8
    row.TEC = 0;
    row.SPD = 5;  // 0.5 -> 0
    // HP takes the factor twice, 2 x 0.1 x 100 = 20, and the other stats once. The halves rely on
    // float arithmetic: 0.1f lies slightly above 0.1, so in double 0.1f x 25 would pass 2.5 and
    // round to 3, while in float it is exactly 2.5 and goes to the even 2.
    EnemyBonus b = EnemyBonuses(0.1f, row);
    EXPECT_EQ(b.HP, 20);
    EXPECT_EQ(b.ATK, 2);
    EXPECT_EQ(b.DEF, 2);
    EXPECT_EQ(b.PSY, 8);
    EXPECT_EQ(b.TEC, 0);
    EXPECT_EQ(b.SPD, 0);
    EnemyBonus boss = EnemyBonuses(0.4f, row);
    EXPECT_EQ(boss.HP, 80);
    EXPECT_EQ(boss.ATK, 8);
    EXPECT_EQ(EnemyBonuses(0, row).HP, 0);
}

TEST(SyncRateFactor, EveryRowAndItsStrictBound) {
    struct Case {
        int enemy, party;
        float factor;
    };
    // Pairs of rows straddle each bound of enemy / party: 1201 / 300 is just over 4 and takes
    // 0.13, while 1200 / 300 is exactly 4 and drops to 0.12.
    const Case cases[] = {
        {1201, 300, 0.13f},
        {1200, 300, 0.12f},
        {251, 100, 0.12f},
        {250, 100, 0.10f},
        {151, 100, 0.10f},
        {150, 100, 0.09f},
        {61, 100, 0.09f},
        {60, 100, 0.08f},
        {31, 100, 0.08f},
        {30, 100, 0.07f},
        {21, 100, 0.07f},
        {20, 100, 0.06f},
        {16, 100, 0.06f},
        {15, 100, 0.05f},
        {76, 1000, 0.05f},
        {75, 1000, 0.04f},
        {0, 100, 0.04f},
        // A party of nothing: an infinite ratio takes the top row, nothing against nothing the bottom one.
        {10, 0, 0.13f},
        {0, 0, 0.04f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SyncRateFactor(c.enemy, c.party).factor, c.factor) << c.enemy << " / " << c.party;
    EXPECT_STREQ(SyncRateFactor(75, 1000).log, "てきがあらわれた");
    EXPECT_STREQ(SyncRateFactor(1201, 300).log, "てきがあらわれた！！！！！！！！");
    // 0 / 0 is NaN, for which every greater-than test is false, so a lookup by strict bounds ends
    // in the bottom row.
    EXPECT_TRUE(std::isnan(SyncRateFactor(0, 0).ratio));
}

TEST(AccessoryBonuses, ActionPointsAndDropBonus) {
    struct Case {
        int acce;
        bool awake;
        int select;
    };
    // The base is 1, and a counted accessory and the awake flag add 1 each: 3085 awake gives 3,
    // 3002 awake gives 2. 3087 sits just past the counted 3084 to 3086.
    const Case cases[] = {{0, false, 1},    {3084, false, 2}, {3085, true, 3}, {3086, false, 2},
                          {3200, false, 2}, {3201, true, 3},  {3002, true, 2}, {3087, false, 1}};
    for (const Case& c : cases) EXPECT_EQ(SelectFromAccessory(c.acce, c.awake), c.select) << c.acce;
    EXPECT_EQ(DropUpFromAccessories({3002, 3002, 3085}), 400);
    EXPECT_EQ(DropUpFromAccessories({}), 0);
}

}  // namespace
