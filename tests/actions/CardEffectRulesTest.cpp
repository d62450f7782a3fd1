// Heal amounts, bad-status self-damage and FULLCHARGE, without a scene.
#include <gtest/gtest.h>

#include "actions/rules/BadStatusDamage.h"
#include "actions/rules/FullCharge.h"
#include "actions/rules/HealAmount.h"
#include "engine/core/Random.h"

namespace {

// The soul-bit bonus raises a HEAL from 160 to 166 but leaves another kind at 160. A magnitude of
// 0 empties MEGAHEAL, while PUNCH keeps its 100. FOODVALUEHEAL returns VALUE, 250, whatever the
// level.
TEST(HealAmount, ByKindLevelMagAndBonus) {
    struct Case {
        const char* name;
        ESPID kind;
        int LV;
        float mag;
        bool sb;
        double draw;
        int expected;
    } cases[] = {
        // (50 + 0) x 2 = 100 at level 0, within plus or minus 10 %.
        {"level 0 middle", ESPID::HEAL, 0, 1, false, 0.5, 100},
        {"level 0 low", ESPID::HEAL, 0, 1, false, 0.0, 90},
        {"level 0 high", ESPID::HEAL, 0, 1, false, 1.0, 110},
        // Level 2: mag 1 + 100 x 0.5 / 100 = 1.5; 100 + 100 x 1.5 x 0.4.
        {"level 2", ESPID::HEAL, 2, 1, false, 0.5, 160},
        {"level 2 soul bits", ESPID::HEAL, 2, 1, true, 0.5, 166},
        {"level 2 other kind ignores soul bits", ESPID::PUNCH, 2, 1, true, 0.5, 160},
        {"mag 0 plain heal", ESPID::MEGAHEAL, 0, 0, false, 0.5, 0},
        {"mag 0 other kind", ESPID::PUNCH, 0, 0, false, 0.5, 100},
        {"food value", ESPID::FOODVALUEHEAL, 3, 1, false, 0.5, 250},
    };
    for (const auto& c : cases) {
        // P = 50 is the 50 in the table's formula and TotalMag = 100 is the 100 in the level
        // bonus. The other fixed inputs are shared by the rows too, so a row differs only in what
        // it names.
        HealInput in;
        in.eSPID = c.kind;
        in.P = 50;
        in.LV = c.LV;
        in.mag = c.mag;
        in.TotalMag = 100;
        in.VALUE = 250;
        in.sbBonus = c.sb;
        in.deckCount = 10;
        RandomSource rng;
        // The draw is scripted to place the spread exactly: 0.0 gives the low end, 90, then 0.5
        // the middle, 100, and 1.0 the high end, 110.
        rng.Script({c.draw});
        EXPECT_EQ(HealAmount::Compute(in, rng), c.expected) << c.name;
    }
    // The healed value stops at the maximum: 90 + 50 = 140 becomes 100, while 20 + 50 = 70 stays
    // below it.
    EXPECT_EQ(HealAmount::Apply(90, 50, 100), 100);
    EXPECT_EQ(HealAmount::Apply(20, 50, 100), 70);
}

// With two hits in total, the first keeps the magnitude at 1 and the second adds the level bonus.
// Level 3 adds 1.0 where level 2 adds 0.5, so a card of several hits gets its bonus once.
TEST(HealAmount, LevelBonusOnlyOnTheLastHit) {
    HealInput in;
    in.LV = 3;
    in.TotalMag = 100;
    in.TotalHit = 2;
    in.coshit = 1;
    EXPECT_FLOAT_EQ(HealAmount::Mag(in), 1);
    in.coshit = 2;
    EXPECT_FLOAT_EQ(HealAmount::Mag(in), 2);
}

// The target lists HP, maximum HP, SP and maximum SP. Poison takes 5 % of the maximum: 1000 gives
// 50, and 10 gives 0.5, raised to 1. HP stops at 0 while d keeps the full amount, as in "poison
// kills", where 30 HP meet 50 damage. The soul worm drains SP instead and leaves HP alone. Death
// leaves 1 HP, unless only 1 was left or it is forced.
TEST(BadStatusDamage, ByKind) {
    struct Case {
        const char* name;
        ESPID kind;
        int LV;
        bool locked;
        BadStatusTarget t;
        int d, HP, SP;
        const char* text;
    } cases[] = {
        {"poison", ESPID::DPOISON, 1, false, {500, 1000, 0, 0}, 50, 450, 0, "50"},
        {"poison minimum", ESPID::DKANDEN, 1, false, {5, 10, 0, 0}, 1, 4, 0, "1"},
        {"poison forced", ESPID::DYAKEDO, 1, true, {500, 1000, 0, 0}, 65, 435, 0, "65"},  // 100 is over 70
        {"poison kills", ESPID::DTOKETSU, 1, false, {30, 1000, 0, 0}, 50, 0, 0, "50"},
        {"slip", ESPID::DSLIP, 1, false, {400, 500, 0, 0}, 50, 350, 0, "50"},
        {"slip forced", ESPID::DSLIP, 2, true, {400, 500, 0, 0}, 200, 200, 0, "200"},
        {"soul worm", ESPID::DSOULWORM, 1, false, {10, 10, 50, 100}, 10, 10, 40, "SP-10"},
        {"bomb", ESPID::DBOM, 1, false, {25, 100, 0, 0}, 10, 15, 0, "10"},
        {"bomb halves to even", ESPID::DBOM, 1, false, {5, 100, 0, 0}, 2, 3, 0, "2"},
        {"bomb forced", ESPID::DBOM, 1, true, {5, 100, 0, 0}, 4, 1, 0, "4"},
        {"death", ESPID::DDEATH, 1, false, {40, 100, 0, 0}, 39, 1, 0, "39"},
        {"death at 1", ESPID::DDEATH, 1, false, {1, 100, 0, 0}, 1, 0, 0, "1"},
        {"death forced", ESPID::DDEATH, 1, true, {40, 100, 0, 0}, 40, 0, 0, "40"},
    };
    for (const auto& c : cases) {
        RandomSource rng;
        // A draw of 0.0 picks the lowest value wherever a row rolls, which is why "poison forced"
        // gives exactly 65.
        rng.Script({0.0});
        auto r = BadStatusDamage::Compute(c.kind, c.LV, c.locked, c.t, rng);
        EXPECT_TRUE(r.handled) << c.name;
        EXPECT_EQ(r.d, c.d) << c.name;
        EXPECT_EQ(r.HP, c.HP) << c.name;
        EXPECT_EQ(r.SP, c.SP) << c.name;
        EXPECT_EQ(r.text, c.text) << c.name;
    }
    // This generator is not scripted, so the twenty rounds try different draws and check the range
    // instead of one value.
    RandomSource rng;
    for (int i = 0; i < 20; ++i) {
        // 2000 x 0.05 = 100 exceeds 70: a random 65 to 69 instead.
        auto r = BadStatusDamage::Compute(ESPID::DPOISON, 1, false, {2000, 2000, 0, 0}, rng);
        EXPECT_GE(r.d, 65);
        EXPECT_LE(r.d, 69);
    }
    // A kind that is no bad status comes back with handled false, so a caller has to look at that
    // flag before using the other fields.
    EXPECT_FALSE(BadStatusDamage::Compute(ESPID::PUNCH, 1, false, {10, 10, 0, 0}, rng).handled);
}

// Three points are added and the result is capped at 4: 0 becomes 3, 1 becomes 4, and 3 would be 6
// but stops at 4. A value already at 4 stays there.
TEST(FullCharge, UpToThreeActionPoints) {
    EXPECT_EQ(FullCharge::RaiseSelectAdd(1), 4);
    EXPECT_EQ(FullCharge::RaiseSelectAdd(0), 3);
    EXPECT_EQ(FullCharge::RaiseSelectAdd(3), 4);
    EXPECT_EQ(FullCharge::RaiseSelectAdd(4), 4);
}

// The two lists are changed in place, and each shows one direction of the swap: REGIST becomes
// WEAK among the crushes, WEAK becomes REGIST among the elements. HIGH_WEAK and INVAILD have no
// counterpart and stay as they are.
TEST(FullCharge, EnemySwapsWeaknessesAndResistances) {
    using W = CharaData::EWEAK;
    std::vector<CharaData::WeakCrush> crushes = {{W::REGIST, CharaData::ECRUSH::SLASH},
                                                 {W::HIGH_WEAK, CharaData::ECRUSH::SHOT}};
    std::vector<CharaData::WeakElement> elements = {{W::WEAK, CharaData::EELEMNT::ICE},
                                                    {W::INVAILD, CharaData::EELEMNT::FLAME}};
    FullCharge::SwapWeaknesses(crushes, elements);
    EXPECT_EQ(crushes[0].eWEAK, W::WEAK);
    EXPECT_EQ(crushes[1].eWEAK, W::HIGH_WEAK);
    EXPECT_EQ(elements[0].eWEAK, W::REGIST);
    EXPECT_EQ(elements[1].eWEAK, W::INVAILD);
}

}  // namespace
