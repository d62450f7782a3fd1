// The chase's rules worked without a scene: shot damage, the bike's stability by weapon, the flight script's
// times, the shot box and the weapons' cool-downs.
#include <gtest/gtest.h>

#include <vector>

#include "chase/rules/BehindTheWave.h"
#include "chase/rules/FlightTimes.h"
#include "chase/rules/ShotBox.h"
#include "chase/rules/ShotDamage.h"
#include "chase/rules/WeaponCooldown.h"
#include "chase/rules/WeaponStability.h"
#include "engine/core/Random.h"

namespace {

// The ranges are half-open and come from integer division of the stats. With TEC 100, HANDGUN
// draws from 100 / 6 = 16 up to, but not including, 100 / 4 = 25, so 24 is the highest draw.
TEST(ShotDamage, EachShotTypeDrawsFromItsOwnRange) {
    BikePanelStats stats;
    stats.TEC = 100;
    stats.PSY = 90;
    stats.ATK = 5;
    // `to` is excluded. A type without a row is written as 0, 1, so the same low and high checks
    // hold for its constant 0.
    struct Case {
        ESHOTTYPE type;
        int from, to;
        bool hasRow;
    };
    const std::vector<Case> cases = {
        {ESHOTTYPE::HANDGUN, 16, 25, true},        // 100 / 6 .. 100 / 4 excluded
        {ESHOTTYPE::PSYKICK_FLAME, 22, 30, true},  // 90 / 4 .. 90 / 3 excluded
        {ESHOTTYPE::SLASH, 0, 1, true},            // 5 / 6 = 0 and 5 / 3 = 1: always 0
        {ESHOTTYPE::E_BEAM, 25, 40, true},        {ESHOTTYPE::E_VOLCAN, 60, 80, true},
        {ESHOTTYPE::E_PSYFLAME, 0, 1, false},  // no row: nothing at all
        {ESHOTTYPE::SHOTGUN, 0, 1, false},
    };
    // The fixed seed makes the run repeatable. All cases draw from this one source, so adding or
    // reordering a case changes the draws of those after it.
    RandomSource random(7);
    for (const auto& c : cases) {
        // The row flag has to be checked on its own: SLASH with ATK 5 has a row yet rolls 0, the
        // same damage as a type with no row.
        EXPECT_EQ(DamageRangeOf(c.type, stats).hasRow, c.hasRow) << EnumName(c.type);
        // Both start outside any possible draw, so the first roll replaces them. The 400 rolls are
        // there to reach both ends; the widest range here, E_VOLCAN, has 20 values.
        int low = 1 << 30, high = -1;
        for (int i = 0; i < 400; ++i) {
            const int d = RollShotDamage(c.type, stats, false, random);
            low = std::min(low, d);
            high = std::max(high, d);
        }
        EXPECT_EQ(low, c.from) << EnumName(c.type);
        EXPECT_EQ(high, c.to - 1) << EnumName(c.type);
    }
}

// Scripted unit draws pick the two ends of 16..24: 16 + floor(0.0 * 9) = 16 and 16 + floor(0.999 *
// 9) = 24. The doubling comes after the draw, giving 32 and 48.
TEST(ShotDamage, ACounterShotDoublesTheDraw) {
    BikePanelStats stats;
    stats.TEC = 100;
    RandomSource random(3);
    random.Script({0.0, 0.999});
    EXPECT_EQ(RollShotDamage(ESHOTTYPE::HANDGUN, stats, true, random), 32);
    EXPECT_EQ(RollShotDamage(ESHOTTYPE::HANDGUN, stats, true, random), 48);
    // A type without a row stays at 0 even doubled.
    EXPECT_EQ(RollShotDamage(ESHOTTYPE::E_PSYFLAME, stats, true, random), 0);
}

// The strengths hold for the 200 passed as second argument. An enemy shot type yields no stability
// at all, and the unarmed value is a constant of its own, apart from the three weapons' values.
TEST(WeaponStability, TheSelectedWeaponSetsTheFollowStrengthAndLabel) {
    struct Case {
        ESHOTTYPE weapon;
        float strength;
        const char* label;
    };
    const std::vector<Case> cases = {
        {ESHOTTYPE::HANDGUN, 0.22f, "70%"},
        {ESHOTTYPE::PSYKICK_FLAME, 0.28f, "80%"},
        {ESHOTTYPE::SLASH, 0.18f, "50%"},
    };
    for (const auto& c : cases) {
        auto s = StabilityWith(c.weapon, 200);
        // The result may be empty, so it is asserted before the lines below dereference it.
        ASSERT_TRUE(s) << EnumName(c.weapon);
        EXPECT_NEAR(s->followStrength, c.strength, 1e-6) << EnumName(c.weapon);
        EXPECT_EQ(s->label, c.label);
    }
    EXPECT_FALSE(StabilityWith(ESHOTTYPE::E_BEAM, 200));
    EXPECT_FLOAT_EQ(kUnarmedStability.followStrength, 0.25f);
}

Enemy::EnemyShot Volley(int bullets, float gap, float wait) {
    Enemy::EnemyShot s;
    s.Vallet = bullets;
    s.ValletWait = gap;
    s.ShotWait = wait;
    return s;
}

// The 0.2 s is added once per list, even an empty one. Three bullets 0.3 s apart take 0.9 s and
// the volley's waiting 1.0 s, so 0.2 + 0.9 + 1.0 = 2.1. The second volley adds 0.3 + 1.0 = 1.3,
// giving 3.4.
TEST(FlightTimes, AVolleyListTakesItsWaitsAndBulletsPlusAFifthOfASecond) {
    EXPECT_FLOAT_EQ(VolleyTime({}), 0.2f);
    EXPECT_FLOAT_EQ(VolleyTime({Volley(3, 0.3f, 0.5f)}), 2.1f);
    EXPECT_FLOAT_EQ(VolleyTime({Volley(3, 0.3f, 0.5f), Volley(1, 0.3f, 0.5f)}), 3.4f);
}

TEST(FlightTimes, APathMoveRunsOnThroughTheVolleysAndEndsBeforeTheRest) {
    Enemy::EnemyBehavior b;  // MoveWait 3, NextBehaviorWait 1
    b.ESes = {Enemy::EnemyShot{}};
    struct Case {
        std::vector<EPOS> path;
        float move;
    };
    const std::vector<Case> cases = {
        {{}, 0},                                           // stays
        {{EPOS::SHOT_CENTER_1}, 3},                        // straight
        {{EPOS::SHOT_CENTER_1, EPOS::SHOT_OVER_2}, 4.5f},  // path: 3 + 1.5
        {{EPOS::SHOT_CENTER_1, EPOS::SHOT_OVER_2, EPOS::SHOT_UNDER_3}, 4.5f},
    };
    for (const auto& c : cases) {
        b.PATH = c.path;
        EXPECT_FLOAT_EQ(MoveTime(b), c.move) << c.path.size();
        EXPECT_FLOAT_EQ(BehaviorTime(b), 5.5f);  // whatever the path
    }
}

// Seven steps through three behaviours pass the wrap twice. A script of one behaviour follows
// itself.
TEST(FlightTimes, TheScriptCyclesBackToItsFirstBehaviour) {
    std::vector<int> order;
    int i = 0;
    for (int step = 0; step < 7; ++step) {
        order.push_back(i);
        i = NextBehaviorIndex(i, 3);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(NextBehaviorIndex(0, 1), 0);
}

// The cases pin x to -500..550 and y to 140..850, with the edges inside. The last one has z -2 and
// still counts as inside.
TEST(ShotBox, ShotsLiveInsideTheBoxEdgesIncluded) {
    struct Case {
        Vector3 at;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{550, 300, 0}, true}, {{550.5f, 300, 0}, false}, {{-500, 140, 0}, true}, {{-501, 300, 0}, false},
        {{0, 139, 0}, false},  {{0, 850, 0}, true},       {{0, 851, 0}, false},   {{100, 400, -2}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(InsideShotBox(c.at), c.inside) << c.at.x << "," << c.at.y;
}

// The limit is the smallest enemy x plus 60, but never below xMin. For 125, -25 and 50 that is -25
// + 60 = 35; for -500 it would be -440, so the road's end at -400 holds instead.
TEST(BehindTheWave, TheBikeMayRideNoFurtherThanJustBehindTheRearmostLivingEnemy) {
    struct Case {
        std::vector<float> enemies;
        float xMin, lowest;
    };
    const std::vector<Case> cases = {
        {{}, -400, -400},            // no enemy: the road's own end
        {{100}, -400, 160},          // one enemy: 60 behind it
        {{125, -25, 50}, -400, 35},  // the rearmost of several counts
        {{-500}, -400, -400},        // an enemy past the road's end leaves the road's end
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(LowestBikeX(c.enemies, c.xMin), c.lowest);
}

// An enemy shot type has no pause and totals 0.
TEST(WeaponCooldown, EachWeaponFiresAgainAfterItsOwnPause) {
    EXPECT_FLOAT_EQ(CooldownOf(ESHOTTYPE::HANDGUN).total(), 0.22f);
    EXPECT_FLOAT_EQ(CooldownOf(ESHOTTYPE::PSYKICK_FLAME).total(), 0.42f);
    EXPECT_FLOAT_EQ(CooldownOf(ESHOTTYPE::SLASH).total(), 0.82f);
    EXPECT_FLOAT_EQ(CooldownOf(ESHOTTYPE::E_BEAM).total(), 0);
}

}  // namespace
