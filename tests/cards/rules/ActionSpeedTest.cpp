// Speed rolls at the commit.
#include <gtest/gtest.h>

#include "cards/rules/ActionSpeed.h"

namespace {

TEST(ActionSpeed, PartyRollAndModifiers) {
    struct Case {
        PartySpeedContext c;
        // 0 gives the lowest factor and 1 the highest, in a straight line between them: 0.5 gives
        // 1.05, so base 8 plus bonus 2 becomes 10.5.
        double unit;  // the scripted roll between x0.6 and x1.5
        double want;
    };
    // The factors multiply, and each QUICK or HEAVY card in the list counts again: two QUICK cards
    // give 1.25 x 1.25. In an opening battle the fixed 99999 replaces the whole product, even with
    // the lowest roll and a HEAVY card.
    const Case cases[] = {
        {{10, 0, false, false, {}, false}, 0.0, 6},
        {{10, 0, false, false, {}, false}, 1.0, 15},
        {{8, 2, false, false, {}, false}, 0.5, 10.5},  // base + bonus, midway
        {{10, 0, false, false, {ESPTYPE::QUICK, ESPTYPE::NORMAL, ESPTYPE::QUICK}, false}, 1.0, 15 * 1.25 * 1.25},
        {{10, 0, false, false, {ESPTYPE::HEAVY}, false}, 1.0, 15 * 0.75},
        {{10, 0, false, false, {ESPTYPE::QUICK, ESPTYPE::HEAVY}, false}, 1.0, 15 * 1.25 * 0.75},
        {{8, 0, true, false, {}, false}, 1.0, 15},                    // alternate form x1.25
        {{20, 0, false, true, {}, false}, 1.0, 15},                   // cold bridge x0.5
        {{10, 0, false, false, {ESPTYPE::HEAVY}, true}, 0.0, 99999},  // opening battle
    };
    for (const auto& c : cases) {
        RandomSource random;
        random.Script({c.unit});
        EXPECT_NEAR(PartySpeed(c.c, random), c.want, 1e-4);
    }
}

TEST(ActionSpeed, TheBridgesColdSlowsUntilItsSceneIsClearedOrTheCoatIsWorn) {
    struct Case {
        DUN::EDUNGEONID dungeon;
        bool cleared;
        int armour;
        bool slowed;
    };
    // The first row is the only one slowed. Each of the next three changes a single condition,
    // which is enough to lift the cold.
    const Case cases[] = {
        {DUN::EDUNGEONID::D5_5_BRIDGE, false, 2001, true},
        {DUN::EDUNGEONID::D5_5_BRIDGE, false, 2006, false},  // the warm coat
        {DUN::EDUNGEONID::D5_5_BRIDGE, true, 2001, false},
        {DUN::EDUNGEONID::D5_4_STATION, false, 2001, false},
        {DUN::EDUNGEONID::NOTHING, false, 0, false},  // a town battle
    };
    for (const auto& c : cases) EXPECT_EQ(ColdBridge(c.dungeon, c.cleared, c.armour), c.slowed);
}

TEST(ActionSpeed, EnemyRollAndBrokenEnemies) {
    RandomSource random;
    // Enemies roll from x0.8 to x1.5, a higher floor than the party's x0.6. The third value is
    // meant for the broken enemy.
    random.Script({0.0, 1.0, 0.5});
    EXPECT_NEAR(EnemySpeed(10, 0, false, random), 8, 1e-4);
    EXPECT_NEAR(EnemySpeed(10, 0, false, random), 15, 1e-4);
    EXPECT_EQ(EnemySpeed(10, 0, true, random), 0.0);  // broken: last whatever it rolls
    // Drawing even when the result is thrown away keeps later rolls the same whether or not an
    // enemy is broken.
    EXPECT_EQ(random.scriptedLeft(), 0u);             // the roll is still drawn
}

TEST(ActionSpeed, SeededRollsStayInRange) {
    // A fixed seed makes a failure repeatable. The small margins below allow for rounding at the
    // ends of the range.
    RandomSource random(1234);
    for (int i = 0; i < 200; ++i) {
        const double p = PartySpeed({10, 0, false, false, {}, false}, random);
        EXPECT_GE(p, 6 - 1e-4);
        EXPECT_LE(p, 15 + 1e-4);
        const double e = EnemySpeed(10, 0, false, random);
        EXPECT_GE(e, 8 - 1e-4);
        EXPECT_LE(e, 15 + 1e-4);
    }
}

TEST(ActionSpeed, UnionSpeedBoost) {
    EXPECT_EQ(UnionSpeedBoost(10, {ESPID::SONICBLOW}), 20);
    // Boosts stack by multiplication: one such art doubles 10 to 20, and two together give 40, not
    // 30. An ordinary kind such as PUNCH leaves the speed unchanged.
    EXPECT_EQ(UnionSpeedBoost(10, {ESPID::SONICSHOOT, ESPID::DAYBREAK}), 40);
    EXPECT_EQ(UnionSpeedBoost(10, {ESPID::PUNCH}), 10);
}

}  // namespace
