// The dice of dungeon encounters, with scripted draws.
#include <gtest/gtest.h>

#include "world/rules/EncounterRoll.h"

using CUT::ECUTID;
using EV::ENEMYIDPOSGROUP;

namespace {
// Feeds scripted draws to the encounter rules and checks the start of a battle, the dice behind
// it, the choice of an enemy group and the opening of a strange gate. The scripts depend on the
// exact order and number of draws, so a draw added to or removed from a rule shifts all later
// values. Where it matters, scriptedLeft shows how many values were not used. The helpers supply a
// check that calls no cut cleared and groups that differ only in the conditions under test.
bool None(ECUTID) { return false; }

// The defaults set no obstacle: rate 1, floor 0 and no cut make a group eligible in these tests,
// so a case names just the condition it wants to vary.
ENEMYIDPOSGROUP Group(::ENEMYID id, int lv, float rate = 1, int floor = 0, ECUTID cut = ECUTID::NONE) {
    ENEMYIDPOSGROUP g;
    EV::ENEMYIDPOS e;
    e.ENEMYID = id;
    e.LV = lv;
    e.ePOS = EPOS::MD_CENTER;
    g.ENEMYs = {e};
    g.CON_SPONE_RATE = rate;
    g.CON_FLOOR = floor;
    g.CON_CLEARE_CUT = cut;
    // One forced drop is put in so that the group choice test can tell that the chosen group comes
    // back without it.
    g.FORCE_DROP = {ITEM::ItemMonoRef{}};
    return g;
}
}  // namespace

TEST(EncounterRoll, BattleStartsPastTheBounds) {
    const struct {
        int steps;
        float r;
        int v, D;
        bool starts;
    } cases[] = {
        {25, 0.9f, 8, 25, false}, {26, 0.9f, 8, 25, true},   // at D no, one more step yes
        {12, 0.39f, 8, 25, true}, {12, 0.4f, 8, 25, false},  // r exactly 0.4 never below D
        {8, 0.1f, 8, 25, false},  {9, 0.1f, 8, 25, true},
    };
    // Either bound can start a battle: more steps than D, or more steps than v while r is below
    // 0.4. So 12 steps with v 8 start at r 0.39 but not at 0.4, and 8 steps don't start even at r
    // 0.1.
    for (const auto& c : cases)
        EXPECT_EQ(EncounterStarts(c.steps, {c.r, c.v, c.D}), c.starts) << c.steps << " steps, r " << c.r;
}

TEST(EncounterRoll, DiceMoveWithDungeonAndAccessories) {
    const struct {
        const char* why;
        DUN::EDUNGEONID dungeon;
        std::vector<int> accessories;
        double r, v;  // scripted units
        float outR;
        int outV, outD;
    } cases[] = {
        {"plain", DUN::EDUNGEONID::D001, {}, 0.5, 0.0, 0.5f, 8, 25},
        {"two silence boots", DUN::EDUNGEONID::D001, {3063, 3063}, 0.5, 0.0, 0.66f, 24, 49},
        {"alert ring above 0.4", DUN::EDUNGEONID::D001, {3003}, 0.5, 1.0, 0.4f, 14, 20},
        {"alert ring at 0.3 keeps r", DUN::EDUNGEONID::D001, {3003}, 0.3, 0.0, 0.3f, 6, 20},
        {"station", DUN::EDUNGEONID::D5_4_STATION, {}, 0.5, 0.0, 0.54f, 12, 32},
        {"urban area", DUN::EDUNGEONID::D5_URBANAREA, {2000}, 0.5, 0.0, 0.52f, 10, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RandomSource rng;
        // The value for r must come first and the one for v second, as that is the order in which
        // they are drawn.
        rng.Script({c.r, c.v});
        EncounterDice d = RollEncounterDice(c.dungeon, c.accessories, rng);
        // r is compared with a tolerance because it is a float result of arithmetic, while v and D
        // are whole numbers. The pair of boots raises r from 0.5 to 0.66, v from 8 to 24 and D
        // from 25 to 49; the ring lowers an r of 0.5 to 0.4 but leaves 0.3 alone.
        EXPECT_NEAR(d.r, c.outR, 1e-5);
        EXPECT_EQ(d.v, c.outV);
        EXPECT_EQ(d.D, c.outD);
    }
}

TEST(EncounterRoll, GroupChoiceTakesEligibleGroupsAtLevelOne) {
    RandomSource rng;
    std::vector<ENEMYIDPOSGROUP> groups = {Group(::ENEMYID::Worm, 5), Group(::ENEMYID::Imago, 3, 0.99f),
                                           Group(::ENEMYID::Evilhand, 2, 1, 2),
                                           Group(::ENEMYID::Worm, 2, 1, 0, ECUTID::GATE01)};
    // Rate 1 draws nothing; a draw of exactly 0.99 is still eligible; floor 2 and the uncleared cut are not.
    rng.Script({1.0, 0.99});
    // Worm at rate 1 and Imago remain eligible. The first draw decides Imago's rate and the second
    // picks between the two, where 0.99 lands on the latter.
    ENEMYIDPOSGROUP g = SetEGs(groups, 1, None, rng);
    ASSERT_EQ(g.ENEMYs.size(), 1u);
    EXPECT_EQ(g.ENEMYs[0].ENEMYID, ::ENEMYID::Imago);
    // The group was written with level 3, so the level is replaced in the result.
    EXPECT_EQ(g.ENEMYs[0].LV, 1);
    EXPECT_TRUE(g.FORCE_DROP.empty()) << "forced drops stay with the authored group";
    EXPECT_EQ(rng.scriptedLeft(), 0u);

    EXPECT_TRUE(SetEGs({Group(::ENEMYID::Worm, 1, 1, 3)}, 1, None, rng).ENEMYs.empty()) << "none eligible";
    EXPECT_TRUE(SetEGs({}, 1, None, rng).ENEMYs.empty());
}

// The result has three forms: no value means no gate, an empty list means a gate for which no
// group was eligible, and otherwise the list holds the indexes of the groups that joined.
TEST(EncounterRoll, StrangeGateDraws) {
    std::vector<ENEMYIDPOSGROUP> one = {Group(::ENEMYID::Worm, 1)};
    RandomSource rng;
    rng.Script({0.0, 0.99});  // 25 + 0 < 30, then 99 > 93; the cap comes from an empty range
    auto gate = RollStrangeGate(one, 25, 30, false, None, rng);
    ASSERT_TRUE(gate.has_value());
    EXPECT_EQ(*gate, std::vector<int>{0});

    rng.Script({0.4, 0.99});  // 25 + 6 is not below 30: nothing more is drawn
    EXPECT_FALSE(RollStrangeGate(one, 25, 30, false, None, rng).has_value());
    EXPECT_EQ(rng.scriptedLeft(), 1u);
    // Drops the draw that the failed roll above left unread.
    rng.ClearScript();

    rng.Script({0.0, 0.5});
    EXPECT_FALSE(RollStrangeGate(one, 25, 30, false, None, rng).has_value()) << "50 is not over 93";
    rng.Script({0.0, 0.5});
    EXPECT_TRUE(RollStrangeGate(one, 25, 30, true, None, rng).has_value()) << "the press mode always passes";

    std::vector<ENEMYIDPOSGROUP> locked = {Group(::ENEMYID::Worm, 1, 1, 0, ECUTID::GATE01)};
    rng.Script({0.0, 0.99});
    auto empty = RollStrangeGate(locked, 25, 30, false, None, rng);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());

    // Cap 1: the first joins, the second joins on a draw over 60, and the walk stops past the cap.
    std::vector<ENEMYIDPOSGROUP> four(4, Group(::ENEMYID::Worm, 1));
    // The first two draws open the gate, the third gives the cap of 1 and the fourth, 70 over 60,
    // lets index 1 join. The last 0.99 stays unread, which shows that index 2 was not rolled for.
    rng.Script({0.0, 0.99, 0.0, 0.7, 0.99});
    auto capped = RollStrangeGate(four, 25, 30, false, None, rng);
    ASSERT_TRUE(capped.has_value());
    EXPECT_EQ(*capped, (std::vector<int>{0, 1}));
    EXPECT_EQ(rng.scriptedLeft(), 1u);
}
