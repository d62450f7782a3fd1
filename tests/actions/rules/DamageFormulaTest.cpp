// One damage hit's arithmetic, worked by hand from the formula's steps. The random source is scripted:
// spread first (0.5 keeps the base), then the dirty and debuff rolls when they apply, then the critical roll
// (0.999 never crits).
#include <gtest/gtest.h>

#include <vector>

#include "actions/rules/DamageFormula.h"
#include "engine/core/Random.h"

namespace {

using W = CharaData::EWEAK;
using EL = CharaData::EELEMNT;
using CR = CharaData::ECRUSH;

// A party ATK-class hit worth 40 before the multipliers: 0.25 x 40 + 100 x 0.5 - 60 / 3.
DamageHit PartyPunch() {
    DamageHit h;
    h.A = 100;
    h.S = 40;
    h.D = 60;
    h.Q = 30;
    h.crush = CR::STRIKE;
    h.element = EL::FLAME;
    return h;
}

// The default draws fit a hit with no dirty or debuff roll. A hit that takes such a roll needs
// three values, or it would use up the 0.999 meant for the critical roll.
DamageOutcome Hit(const DamageHit& h, std::initializer_list<double> draws = {0.5, 0.999}) {
    RandomSource rng;
    rng.Script(draws);
    return DamageFormula::Compute(h, rng);
}

struct BaseCase {
    const char* name;
    ESPID eSPID;
    ESPSTATUS status;
    bool party;
    float E, expected;
};

TEST(DamageFormula, EachClassHasItsBaseFormula) {
    const BaseCase cases[] = {
        {"atk", ESPID::PUNCH, ESPSTATUS::ATK, true, 0, 40},                 // 10 + 50 - 20
        {"psy", ESPID::PUNCH, ESPSTATUS::PSY, true, 0, 47},                 // 120 x 0.5 - (9 + 30) / 3
        {"tec", ESPID::PUNCH, ESPSTATUS::TEC, true, 0, 20},                 // 80 x 0.5 - 20
        {"spell party", ESPID::BLAZE, ESPSTATUS::ATK, true, 10, 57},        // (120 + 2 x 10) x 0.5 - 13
        {"spell enemy", ESPID::BLAZE, ESPSTATUS::ATK, false, 10, 117},      // (120 + 10) - 13
        {"finisher", ESPID::ALT_MEGIDFLAME, ESPSTATUS::ATK, true, 10, 55},  // 10 + (10 + 120) x 0.5 - 20
        {"other class", ESPID::PUNCH, ESPSTATUS::DEF, true, 0, 1},          // 0, raised to 1
        {"enemy atk", ESPID::PUNCH, ESPSTATUS::ATK, false, 10, 100},        // 10 + 110 - 20, enemy on enemy: no mode
    };
    for (const auto& c : cases) {
        DamageHit h = PartyPunch();
        // P, T and A differ (120, 80, 100), so a formula that reads the wrong stat gives another
        // result. The card can override the class: BLAZE and ALT_MEGIDFLAME are sent as ATK here,
        // yet their results use P.
        h.P = 120;
        h.T = 80;
        h.eSPID = c.eSPID;
        h.status = c.status;
        h.partyAttacker = c.party;
        // E joins the attack stat: as 2 x 10 before the halving for the party's spell, as 10 for
        // the finisher, and as 10 for the enemies, whose sum isn't halved: 10 + (100 + 10) - 20 =
        // 100.
        h.E = c.E;
        EXPECT_FLOAT_EQ(Hit(h).damage, c.expected) << c.name;
    }
}

struct WeakCase {
    const char* name;
    std::vector<CharaData::WeakCrush> crushes;
    std::vector<CharaData::WeakElement> elements;
    float WR, damage;
    const char* text;
    int turnDelta;
    bool turnToZero;
    int breakGain;
};

TEST(DamageFormula, WeaknessFactorTextsTurnsAndBreak) {
    // Entries for another crush or element are skipped. Of two entries for the same crush the last
    // one replaces the first: WEAK, then REGIST gives 0.8, not 0.96.
    const WeakCase cases[] = {
        {"none", {}, {}, 1, 40, "", 0, false, 3},
        {"both weak", {{W::WEAK, CR::STRIKE}}, {{W::HIGH_WEAK, EL::FLAME}}, 1.44f, 58, "WEAK", 1, false, 5},
        {"resist", {}, {{W::MID_REGIST, EL::FLAME}}, 0.8f, 32, "RESIST", -1, false, 3},
        {"weak and resist", {{W::WEAK, CR::STRIKE}}, {{W::REGIST, EL::FLAME}}, 0.96f, 38, "RESIST", -1, false, 3},
        {"immune", {{W::INVAILD, CR::STRIKE}}, {{W::WEAK, EL::FLAME}}, 0, 0, "INVAILD", 0, true, 0},
        {"other class only", {{W::WEAK, CR::SLASH}}, {{W::WEAK, EL::ICE}}, 1, 40, "", 0, false, 3},
        {"last entry decides", {{W::WEAK, CR::STRIKE}, {W::REGIST, CR::STRIKE}}, {}, 0.8f, 32, "RESIST", -1, false, 3},
    };
    for (const auto& c : cases) {
        DamageHit h = PartyPunch();
        h.weakCrushes = c.crushes;
        h.weakElements = c.elements;
        auto out = Hit(h);
        EXPECT_FLOAT_EQ(out.WR, c.WR) << c.name;
        EXPECT_FLOAT_EQ(out.damage, c.damage) << c.name;
        EXPECT_EQ(out.WRText, c.text) << c.name;
        EXPECT_EQ(out.turnDelta, c.turnDelta) << c.name;
        EXPECT_EQ(out.turnToZero, c.turnToZero) << c.name;
        EXPECT_EQ(out.breakGain, c.breakGain) << c.name;
    }
}

TEST(DamageFormula, BreakGainBySpeedTypeUnionAndState) {
    const std::vector<CharaData::WeakCrush> weak = {{W::WEAK, CR::STRIKE}};
    struct Case {
        // The type sets the gain (3, 7, 0 or 1) and a weakness adds 2. A union card puts its BREAK
        // in place of the type's gain, 10 + 2 = 12, and its second hit adds nothing, not even the
        // 2.
        ESPTYPE type;
        bool weak, unionCard;
        int hit, expected;
    } cases[] = {
        {ESPTYPE::NORMAL, false, false, 1, 3}, {ESPTYPE::QUICK, false, false, 1, 7},
        {ESPTYPE::QUICK, true, false, 1, 9},   {ESPTYPE::HEAVY, false, false, 1, 0},
        {ESPTYPE::HEAVY, true, false, 1, 2},   {ESPTYPE::DIRTY, false, false, 1, 1},
        {ESPTYPE::NORMAL, true, true, 1, 12},  {ESPTYPE::NORMAL, true, true, 2, 0},
    };
    for (const auto& c : cases) {
        DamageHit h = PartyPunch();
        h.type = c.type;
        h.unionCard = c.unionCard;
        h.BREAK = 10;
        h.hit = c.hit;
        if (c.weak) h.weakCrushes = weak;
        EXPECT_EQ(DamageFormula::BreakGain(h, c.weak ? 1.2f : 1.0f), c.expected)
            << int(c.type) << " weak " << c.weak << " union " << c.unionCard << " hit " << c.hit;
    }
    DamageHit broken = PartyPunch();
    broken.broken = true;
    auto out = Hit(broken);
    EXPECT_EQ(out.breakGain, 0);
    EXPECT_FLOAT_EQ(out.damage, 60);  // burst 1.5
    DamageHit member = PartyPunch();
    member.partyTarget = true;
    EXPECT_EQ(Hit(member).breakGain, 0);
}

TEST(DamageFormula, GuardAndDodgeCards) {
    DamageHit h = PartyPunch();
    // 0.47 of 40 is 18.8, rounded to 19. At 17 levels the factor has reached 0 and the hit still
    // counts as guarded; the minimum of 1 holds for the base, not for this result.
    h.guardLevels = 1;
    auto guarded = Hit(h);
    EXPECT_FLOAT_EQ(guarded.guard, 0.47f);
    EXPECT_FLOAT_EQ(guarded.damage, 19);  // 18.8
    EXPECT_TRUE(guarded.guarded);
    h.guardLevels = 17;
    auto wall = Hit(h);
    EXPECT_FLOAT_EQ(wall.guard, 0);
    EXPECT_FLOAT_EQ(wall.damage, 0);
    EXPECT_TRUE(wall.guarded);

    DamageHit d = PartyPunch();
    d.dodgeLevels = 1;
    d.guardLevels = 2;
    auto dodged = Hit(d);
    EXPECT_TRUE(dodged.dodged);
    EXPECT_FALSE(dodged.guarded);
    EXPECT_FLOAT_EQ(dodged.damage, 0);
    EXPECT_EQ(dodged.breakGain, 3);  // the gauge still moves
}

TEST(DamageFormula, CriticalThresholdAndRoll) {
    // The first two arguments are summed and halved, a half going to the even number, and the next
    // two are added whole: (5 + 2) / 2 = 3.5, so 4, then + 3 + 1 = 8. The last flag gives 400 even
    // when the rest is 0.
    EXPECT_EQ(DamageFormula::CriticalThreshold(5, 0, 0, 0, false, false), 2);  // 2.5 to even
    EXPECT_EQ(DamageFormula::CriticalThreshold(5, 2, 3, 1, false, false), 8);  // 3.5 -> 4, + 4
    EXPECT_EQ(DamageFormula::CriticalThreshold(9, 0, 0, 0, true, false), 3);
    EXPECT_EQ(DamageFormula::CriticalThreshold(0, 0, 0, 0, false, true), 400);
    // The draw is scaled to 512 and must lie below the threshold: 399.5 crits at 400, 400.5 does
    // not. A threshold of 0 fails even on a draw of 0. In the opening battle not even 512 crits.
    struct Case {
        int threshold;
        double roll;
        bool opening, crit;
    } cases[] = {
        {0, 0.0, false, false},     {400, 399.5 / 512, false, true}, {400, 400.5 / 512, false, false},
        {512, 0.9999, false, true}, {512, 0.0, true, false},
    };
    for (const auto& c : cases) {
        DamageHit h = PartyPunch();
        h.critThreshold = c.threshold;
        h.openingBattle = c.opening;
        auto out = Hit(h, {0.5, c.roll});
        EXPECT_EQ(out.critical, c.crit) << c.threshold << " " << c.roll;
        EXPECT_FLOAT_EQ(out.damage, c.crit ? 80 : 40);
    }
}

TEST(DamageFormula, MagnitudesSpreadSpeedAndSmallMultipliers) {
    struct Case {
        const char* name;
        void (*set)(DamageHit&);
        // The spread runs from 0.8 to 1.2 of the base, so draws of 0 and 1 give 32 and 48. The
        // dirty case needs a third draw, because its debuff roll comes between the spread and the
        // critical roll.
        std::initializer_list<double> draws;
        // Totalhit and TotalHit are two different fields. Totalhit shares out the level bonus: 40
        // extra over 2 hits is 20, so 60. TotalHit raises the damage: 6 gives 40 x 1.5 = 60, or 40
        // x 1.9 = 76 for TENIMUHOU.
        float expected;
    } cases[] = {
        {"spread low", [](DamageHit&) {}, {0.0, 0.999}, 32},
        {"spread high", [](DamageHit&) {}, {1.0, 0.999}, 48},
        {"level bonus", [](DamageHit& h) { h.LV = 3, h.TotalMag = 100; }, {0.5, 0.999}, 80},
        {"level bonus over hits", [](DamageHit& h) { h.LV = 3, h.TotalMag = 100, h.Totalhit = 2; }, {0.5, 0.999}, 60},
        {"many hits", [](DamageHit& h) { h.TotalHit = 6, h.eSPID = ESPID::TENIMUHOU; }, {0.5, 0.999}, 76},
        {"many hits plain", [](DamageHit& h) { h.TotalHit = 6; }, {0.5, 0.999}, 60},
        {"heavy", [](DamageHit& h) { h.type = ESPTYPE::HEAVY; }, {0.5, 0.999}, 60},
        {"quick", [](DamageHit& h) { h.type = ESPTYPE::QUICK; }, {0.5, 0.999}, 12},
        {"dirty", [](DamageHit& h) { h.type = ESPTYPE::DIRTY; }, {0.5, 0.0, 0.999}, 28},
        {"side punch", [](DamageHit& h) { h.SPID = ESPID::PUNCH_SUDE; }, {0.5, 0.999}, 24},
        {"chain hit 11", [](DamageHit& h) { h.hit = 11; }, {0.5, 0.999}, 44},
        {"charge 1", [](DamageHit& h) { h.CHARGELV = 1; }, {0.5, 0.999}, 52},
        {"soul drive", [](DamageHit& h) { h.SDFLG = true; }, {0.5, 0.999}, 60},
        {"linked", [](DamageHit& h) { h.LINKD = true; }, {0.5, 0.999}, 48},
        {"soul bits", [](DamageHit& h) { h.sbBonus = true, h.deckCount = 10; }, {0.5, 0.999}, 44},
        {"level 0", [](DamageHit& h) { h.LV = 0; }, {0.5, 0.999}, 24},
        {"forced range", [](DamageHit& h) { h.range = 0.5f; }, {0.5, 0.999}, 20},
        {"cap", [](DamageHit& h) { h.A = 300000; }, {0.5, 0.999}, 9999},
    };
    for (const auto& c : cases) {
        DamageHit h = PartyPunch();
        c.set(h);
        EXPECT_FLOAT_EQ(Hit(h, c.draws).damage, c.expected) << c.name;
    }
}

TEST(DamageFormula, SinglePrecisionProductRoundsHalvesToEven) {
    // A base of 1 (no class) times mag lands exactly on the halves.
    struct Case {
        // Halves go to the even neighbour, so 1.5 and 2.5 both give 2; rounding halves up would
        // give 1, 2, 3 and 4.
        float mag, expected;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}};
    for (const auto& c : cases) {
        DamageHit h;
        h.status = ESPSTATUS::DEF;
        h.mag = c.mag;
        EXPECT_FLOAT_EQ(Hit(h).damage, c.expected) << c.mag;  // 0 stays 0
    }
    // 40 x 1.44 x 1.1 x 1.3 x 1.5 x 1.2 is 148.2624 in float and double alike; the product is rounded once.
    DamageHit h = PartyPunch();
    // Rounding after each factor would end elsewhere: 57.6 to 58, then 64, 83, 124 and 148.8,
    // which is 149 and not 148.
    std::vector<CharaData::WeakCrush> crushes = {{W::WEAK, CR::STRIKE}};
    std::vector<CharaData::WeakElement> elements = {{W::WEAK, EL::FLAME}};
    h.weakCrushes = crushes;
    h.weakElements = elements;
    h.hit = 11;
    h.CHARGELV = 1;
    h.SDFLG = true;
    h.LINKD = true;
    auto out = Hit(h);
    EXPECT_FLOAT_EQ(out.damage, 148);
    EXPECT_NEAR(out.multiplier, 1.2f * 1.5f * 1.3f * 1.1f * 1.44f, 1e-5);
}

TEST(DamageFormula, DifficultyScalesEnemyHitsOnTheParty) {
    struct Case {
        EGAMEMODE mode;
        int A;
        float expected;
    } cases[] = {
        {EGAMEMODE::NORMAL, 7, 5.25f}, {EGAMEMODE::EASY, 7, 3.5f}, {EGAMEMODE::VERYEASY, 7, 7},
        {EGAMEMODE::HARD, 7, 7},       {EGAMEMODE::NORMAL, 1, 1},  // 0.75 raised to 1
    };
    for (const auto& c : cases) {
        DamageHit h;
        h.partyAttacker = false;
        // An enemy's hit on another enemy takes no mode, so partyTarget has to be set. With S and
        // D at 0 the base is A itself: 7 x 0.75 = 5.25 keeps its fraction, because the mode is
        // applied after the rounding.
        h.partyTarget = true;
        h.A = c.A;
        h.S = 0;
        h.D = 0;
        h.mode = c.mode;
        EXPECT_FLOAT_EQ(Hit(h).damage, c.expected) << int(c.mode) << " " << c.A;
    }
    // Shown and taken as the integer part.
    EXPECT_EQ(DamageFormula::ApplyHP(10, 5.25f, 1, 1).HP, 5);
}

TEST(DamageFormula, DirtyAndDebuffRolls) {
    DamageHit dirty = PartyPunch();
    dirty.type = ESPTYPE::DIRTY;
    EXPECT_FALSE(Hit(dirty, {0.5, 0.2, 0.999}).dirtyDebuff);
    EXPECT_TRUE(Hit(dirty, {0.5, 0.35, 0.999}).dirtyDebuff);
    // With guardCaptionIn no dirty roll is drawn, so the script is back to two values and 0.999
    // goes to the critical roll.
    dirty.guardCaptionIn = true;
    EXPECT_FALSE(Hit(dirty, {0.5, 0.999}).dirtyDebuff);

    DamageHit card = PartyPunch();
    card.debuffCard = true;
    card.SPID = ESPID::THUNDERSMASH;
    // The roll has to be above the threshold: 0.5 is not enough, 0.51 is. A boss has a higher one,
    // where 0.69 still fails.
    EXPECT_FALSE(Hit(card, {0.5, 0.5, 0.999}).debuffApplies);
    EXPECT_TRUE(Hit(card, {0.5, 0.51, 0.999}).debuffApplies);
    card.boss = true;
    EXPECT_FALSE(Hit(card, {0.5, 0.69, 0.999}).debuffApplies);
    // A dodged hit draws no debuff roll. The boss flag is taken back so that the dodge alone stops
    // the debuff.
    card.dodgeLevels = 1;
    card.boss = false;
    EXPECT_FALSE(Hit(card, {0.5, 0.999}).debuffApplies);
    EXPECT_FLOAT_EQ(DamageFormula::DebuffThreshold(ESPID::VMRISER, false), 0.3f);
    EXPECT_FLOAT_EQ(DamageFormula::DebuffThreshold(ESPID::DEATHTOUCH, true), 0.4f);
    EXPECT_FLOAT_EQ(DamageFormula::DebuffThreshold(ESPID::PUNCH, true), 0.3f);
}

TEST(DamageFormula, EffectiveStats) {
    EXPECT_EQ(DamageFormula::EffectiveStat(10, 5, -3, false), 12);
    EXPECT_EQ(DamageFormula::EffectiveStat(10, 0, -30, false), 1);
    EXPECT_EQ(DamageFormula::EffectiveStat(10, 0, 0, true), 12);
}

TEST(DamageFormula, HPAndOverkill) {
    struct Case {
        int HP;
        float damage;
        // coshit is the number of this hit, Totalhit the count of hits. A fatal hit before the
        // last leaves 1 HP and sets death; on the last hit a marked target drops to 0 even if the
        // damage is only 0.5. An unmarked target killed by the last hit has HP 0 with death false,
        // so death can't be used to ask whether the target is dead.
        int coshit, Totalhit;
        bool marked;
        int HPAfter;
        bool death;
    } cases[] = {
        {50, 20, 1, 3, false, 30, false}, {50, 60, 1, 3, false, 1, true},  {1, 0.5f, 3, 3, true, 0, true},
        {1, 0.5f, 3, 3, false, 1, false}, {50, 60, 3, 3, false, 0, false}, {50, 49.9f, 3, 3, false, 1, false},
    };
    for (const auto& c : cases) {
        auto r = DamageFormula::ApplyHP(c.HP, c.damage, c.coshit, c.Totalhit, c.marked);
        EXPECT_EQ(r.HP, c.HPAfter) << c.HP << " " << c.damage;
        EXPECT_EQ(r.death, c.death);
    }
}

TEST(DamageFormula, TutorialClamps) {
    // With 2 in the last field, 10 is raised to 35 and 150 is held at 99, one less than the 100
    // passed in. Setting the fifth argument lets the 150 through.
    DamageFormula::Tutorial t{true, false, false, 2};
    EXPECT_FLOAT_EQ(DamageFormula::TutorialClamp(10, t, true, 100, false, ESPID::PUNCH), 35);
    EXPECT_FLOAT_EQ(DamageFormula::TutorialClamp(150, t, true, 100, false, ESPID::PUNCH), 99);
    EXPECT_FLOAT_EQ(DamageFormula::TutorialClamp(150, t, false, 100, false, ESPID::PUNCH), 99);
    EXPECT_FLOAT_EQ(DamageFormula::TutorialClamp(150, t, false, 100, true, ESPID::PUNCH), 150);
    DamageFormula::Tutorial second{true, true, false, 2};
    EXPECT_FLOAT_EQ(DamageFormula::TutorialClamp(10, second, true, 100, false, ESPID::PUNCH), 10);
    DamageFormula::Tutorial other{true, false, false, 1};
    EXPECT_FLOAT_EQ(DamageFormula::TutorialClamp(150, other, true, 100, false, ESPID::PUNCH), 150);
    // Here the finisher deals the whole 100 passed in, although the damage was 10.
    DamageFormula::Tutorial third{true, true, true, 3};
    EXPECT_FLOAT_EQ(DamageFormula::TutorialClamp(10, third, false, 100, true, ESPID::ALT_MEGIDFLAME), 100);
}

}  // namespace
