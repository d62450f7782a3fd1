// The rules behind a hit's presentation and an enemy's fall: effect placement, pop-up looks and stacking,
// reactions, SP-paid heals, soul attacks, the drop roll with its icons, and the defeat log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/rules/DefeatLog.h"
#include "actions/rules/DropRoll.h"
#include "actions/rules/EffectPlacement.h"
#include "actions/rules/HitReaction.h"
#include "actions/rules/PopupLook.h"
#include "actions/rules/SoulAttack.h"
#include "actions/rules/SpPaidHeal.h"
#include "engine/core/Random.h"

namespace {

using EP = EffectPlacement::Anchor;

// Self and target differ in both x and y, so an expected position shows which of the two it was
// measured from.
EffectPlacement::Actors Stage(bool targetOnParty) {
    EffectPlacement::Actors a;
    a.self = {100, 50, 0};
    a.selfHeight = 150;
    a.target = {-200, 80, 0};
    a.targetOnParty = targetOnParty;
    return a;
}

// How at is read depends on anchor: under STAGE it is an absolute position, under SELF or TARGET
// an offset from that actor. TARGET with (0, 0, 0) and STAGE with (-200, 80, 0) thus name the same
// spot for the actors of Stage.
struct PlaceCase {
    EFXPOS pos;
    EP anchor;
    Vector3 at;
    bool follows, travels;
};

TEST(EffectPlacement, APartyHitIsPlacedByItsPositionTable) {
    const PlaceCase cases[] = {
        {EFXPOS::NEAR, EP::SELF, {-60, 0, 0}, false, false},
        {EFXPOS::TARGET, EP::TARGET, {0, 0, 0}, false, false},
        {EFXPOS::SELF_FOOT_STAY, EP::STAGE, {100, -130, 0}, false, false},
        {EFXPOS::TARGET_OVER, EP::STAGE, {-200, 80, 0}, false, false},
        {EFXPOS::SELF_TO_TARGET, EP::NONE, {}, false, true},
        {EFXPOS::SELF_TO_TARGET_HORMING, EP::NONE, {}, false, true},
        {EFXPOS::TARGET_WITH, EP::TARGET, {0, 0, 0}, true, false},
        {EFXPOS::SELF_WITH, EP::SELF, {0, 0, 0}, false, false},
        {EFXPOS::RANGE, EP::NONE, {}, false, false},
    };
    RandomSource rng;
    for (const auto& c : cases) {
        // gtest reports the same source line for whichever row fails, so the trace adds the
        // position's number to the message.
        SCOPED_TRACE(static_cast<int>(c.pos));
        const auto p = EffectPlacement::PartyHit(c.pos, Stage(false), rng);
        EXPECT_EQ(p.anchor, c.anchor);
        EXPECT_EQ(p.at, c.at);
        EXPECT_EQ(p.follows, c.follows);
        EXPECT_EQ(p.travels, c.travels);
        EXPECT_FALSE(p.resetsDamageCount);
    }
    // Self keeps the template's own offset; over a party target the effect sits over the actor instead.
    EXPECT_TRUE(EffectPlacement::PartyHit(EFXPOS::SELF, Stage(false), rng).templateOffset);
    EXPECT_EQ(EffectPlacement::PartyHit(EFXPOS::TARGET_OVER, Stage(true), rng).at, (Vector3{100, 50, 0}));
    EXPECT_TRUE(EffectPlacement::PartyHit(EFXPOS::TARGET, Stage(true), rng).resetsDamageCount);
}

// The script holds both ends of the range: 0.0 gives -10 and 0.999 gives 9, so +10 is not reached.
// x takes the first draw and y the second; swapping them would give (9, -10, 0).
TEST(EffectPlacement, ARandomTargetPlacementDrawsWholeOffsetsBelowTen) {
    RandomSource rng;
    rng.Script({0.0, 0.999});
    const auto p = EffectPlacement::PartyHit(EFXPOS::TARGET_RANDOM, Stage(false), rng);
    EXPECT_EQ(p.anchor, EP::TARGET);
    EXPECT_EQ(p.at, (Vector3{-10, 9, 0}));
}

// The same position resolves differently in each table. SELF_FOOT_STAY lies 180 under the actor's
// y of 50 for a party hit (-130), 150 under it for an enemy hit (-100) and 225 under it for a
// secondary step (-175), so a change to one table must not be carried over to the others.
TEST(EffectPlacement, AnEnemyHitAndASecondaryStepHaveTablesOfTheirOwn) {
    // NEAR is self plus 100 in x, and TARGET_OVER is the target plus 100 in y, 80 + 100 = 180.
    // EnemyHit takes no random source, and TARGET_RANDOM places nothing here.
    const PlaceCase enemy[] = {
        {EFXPOS::SELF, EP::STAGE, {100, 50, 0}, false, false},
        {EFXPOS::NEAR, EP::STAGE, {200, 50, 0}, false, false},
        {EFXPOS::TARGET, EP::STAGE, {-200, 80, 0}, false, false},
        {EFXPOS::SELF_FOOT_STAY, EP::STAGE, {100, -100, 0}, false, false},
        {EFXPOS::TARGET_OVER, EP::STAGE, {-200, 180, 0}, false, false},
        {EFXPOS::TARGET_RANDOM, EP::NONE, {}, false, false},
        {EFXPOS::SELF_TO_TARGET, EP::NONE, {}, false, false},
        {EFXPOS::TARGET_WITH, EP::STAGE, {-200, 80, 0}, false, false},
        {EFXPOS::SELF_WITH, EP::SELF, {0, 0, 0}, false, false},
    };
    for (const auto& c : enemy) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        const auto p = EffectPlacement::EnemyHit(c.pos, Stage(true));
        EXPECT_EQ(p.anchor, c.anchor);
        EXPECT_EQ(p.at, c.at);
        EXPECT_EQ(p.travels, c.travels);
    }
    // NEAR_STAY is self moved by (-80, 20), and RANGE is the target lowered by 25 and put at z
    // -100. NONE alone does not mean a flight: SELF_OVER and the homing position both yield it,
    // but only the latter sets travels.
    const PlaceCase sub[] = {
        {EFXPOS::SELF, EP::SELF, {0, 0, -50}, false, false},
        {EFXPOS::SELF_LEFT, EP::SELF, {-60, 0, 0}, false, false},
        {EFXPOS::TARGET_WITH, EP::TARGET, {0, 0, 0}, true, false},
        {EFXPOS::SELF_FOOT, EP::SELF, {0, -80, 0}, false, false},
        {EFXPOS::SELF_STAY, EP::STAGE, {100, 50, 0}, false, false},
        {EFXPOS::SELF_FOOT_STAY, EP::STAGE, {100, -175, 0}, false, false},
        {EFXPOS::NEAR_STAY, EP::STAGE, {20, 70, 0}, false, false},
        {EFXPOS::RANGE, EP::STAGE, {-200, 55, -100}, false, false},
        {EFXPOS::SELF_TO_TARGET_HORMING, EP::NONE, {}, false, true},
        {EFXPOS::SELF_OVER, EP::NONE, {}, false, false},
    };
    for (const auto& c : sub) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        const auto p = EffectPlacement::SubStep(c.pos, Stage(false));
        EXPECT_EQ(p.anchor, c.anchor);
        EXPECT_EQ(p.at, c.at);
        EXPECT_EQ(p.follows, c.follows);
        EXPECT_EQ(p.travels, c.travels);
    }
}

TEST(EffectPlacement, TravellingEffectsStartByCardAndHomeThroughRandomPoints) {
    RandomSource rng;
    const Vector3 self{100, 50, 0}, T{-200, 90, 0};
    // SHOT starts beside the target, not at the actor: 50 towards the actor for an enemy target
    // (-200 + 50 = -150) and 50 beyond it for a party target (-200 - 50 = -250).
    auto shot = EffectPlacement::FlightOf(EFXPOS::SELF_TO_TARGET, ESPID::SHOT, self, T, false, rng);
    EXPECT_EQ(shot.start, (Vector3{-150, 90, 0}));
    auto shotAtParty = EffectPlacement::FlightOf(EFXPOS::SELF_TO_TARGET, ESPID::SHOT, self, T, true, rng);
    EXPECT_EQ(shotAtParty.start, (Vector3{-250, 90, 0}));
    auto ball = EffectPlacement::FlightOf(EFXPOS::SELF_TO_TARGET, ESPID::FBALL, self, T, false, rng);
    EXPECT_EQ(ball.start, (Vector3{180, 110, 0}));
    EXPECT_TRUE(ball.straight);
    // PUNCH leaves from self plus (-80, 20), the offset NEAR_STAY has for a secondary step. The
    // size is asserted before back() is called, which is undefined on an empty vector.
    auto other = EffectPlacement::FlightOf(EFXPOS::SELF_TO_TARGET, ESPID::PUNCH, self, T, false, rng);
    EXPECT_EQ(other.start, (Vector3{20, 70, 0}));
    ASSERT_EQ(other.points.size(), 2u);
    EXPECT_EQ(other.points.back(), T);

    // The order of the draws matters. The first point is T plus (a, b), so -200 + 60 and 90 - 50;
    // the second is T plus (c, d), so -200 + 29 and 90 + 0. A homing flight therefore ends near T,
    // where the plain one ends on it.
    rng.Script({0.0, 0.0, 0.999, 0.5});  // a 60, b -50, c 29, d 0
    auto homing = EffectPlacement::FlightOf(EFXPOS::SELF_TO_TARGET_HORMING, ESPID::PUNCH, self, T, false, rng);
    EXPECT_EQ(homing.start, (Vector3{60, 70, 0}));
    ASSERT_EQ(homing.points.size(), 2u);
    EXPECT_EQ(homing.points[0], (Vector3{-140, 40, 0}));
    EXPECT_EQ(homing.points[1], (Vector3{-171, 90, 0}));
}

PopupLook::NumberInput Enemy(int count) {
    PopupLook::NumberInput in;
    in.text = "55";
    in.local = {-300, 100, 0};
    in.homeX = -320;
    in.damageCount = count;
    return in;
}

TEST(PopupLook, NumbersTakeTheirKindsColourAndAnEnemysStackClimbsAndWraps) {
    auto heal = Enemy(0);
    heal.party = true;
    heal.kind = KIND::HEAL;
    heal.text = "120";
    auto h = PopupLook::NumberOf(heal);
    EXPECT_EQ(h.color, PopupLook::kHealGreen);
    EXPECT_FLOAT_EQ(h.scale, 1.8f);
    EXPECT_FLOAT_EQ(h.width, 30);

    auto plain = PopupLook::NumberOf(Enemy(0));
    EXPECT_EQ(plain.color, PopupLook::kOrange);
    EXPECT_FLOAT_EQ(plain.width, 28);
    // An enemy's number takes its x from homeX, not local.x, and its y lies 210 below local.y: 100
    // - 210 = -110.
    EXPECT_EQ(plain.at, (Vector3{-320, -110, -100}));
    EXPECT_EQ(plain.damageCountAfter, 1);

    auto weakIn = Enemy(0);
    weakIn.caption = "WEAK";
    auto weak = PopupLook::NumberOf(weakIn);
    EXPECT_FLOAT_EQ(weak.at.y - plain.at.y, 6);
    EXPECT_FLOAT_EQ(weak.scale - plain.scale, 0.2f);
    EXPECT_FLOAT_EQ(weak.width, 30);  // 6 wider than the base, where a plain hit is 4 wider
    weakIn.broken = true;
    auto broken = PopupLook::NumberOf(weakIn);
    EXPECT_FLOAT_EQ(broken.at.y - weak.at.y, 6);
    EXPECT_FLOAT_EQ(broken.scale - weak.scale, 0.2f);
    EXPECT_FLOAT_EQ(broken.width - weak.width, 4);
    EXPECT_EQ(broken.color, PopupLook::kOrange);

    // Each stacked number clears the one under it by a number's height (20-unit letters at its scale), for
    // plain and larger looks alike.
    for (bool large : {false, true})
        for (int count = 0; count < 9; ++count) {
            // Counts 0 to 8 pair each number with the next, which covers the ten rows 0 to 9
            // without crossing the wrap. A pair starting at 9 would fail, because row 10 drops
            // back to the base.
            auto under = Enemy(count), over = Enemy(count + 1);
            under.caption = over.caption = large ? "WEAK" : "";
            under.broken = over.broken = large;
            const auto a = PopupLook::NumberOf(under), b = PopupLook::NumberOf(over);
            EXPECT_GE(b.at.y - a.at.y, 20 * b.scale) << count << (large ? " large" : " plain");
            EXPECT_LT(b.at.y - a.at.y, 30 * b.scale) << "a column, not scattered";
        }
    // The height wraps after ten rows but the count runs on to 11. z moves from -100 to -110, so
    // this number does not share the depth of the first one, whose x and y it repeats.
    auto eleventh = PopupLook::NumberOf(Enemy(10));
    EXPECT_FLOAT_EQ(eleventh.at.y, -110);
    EXPECT_FLOAT_EQ(eleventh.at.z, -110);
    EXPECT_EQ(eleventh.damageCountAfter, 11);
}

TEST(PopupLook, APartyMembersPopupsSitAtTheBaseOrOneStepUp) {
    auto in = Enemy(4);
    in.party = true;
    in.local = {150, -50, 0};
    auto p = PopupLook::NumberOf(in);
    // A party member's x comes from local.x, and the base is again 210 below local.y: -50 - 210 =
    // -260. A count of 4 adds 4 * 18 = 72 to the height and takes 4 off z.
    EXPECT_EQ(p.at, (Vector3{150, -260 + 72, -104}));
    // An enemy's count goes up by one, but here 4 comes back as 1. The next number therefore sits
    // one step of 18 above the base and no column builds up.
    EXPECT_EQ(p.damageCountAfter, 1);
    in.damageCount = p.damageCountAfter;
    EXPECT_FLOAT_EQ(PopupLook::NumberOf(in).at.y, -260 + 18);
}

TEST(PopupLook, BadStatusNumbersAndLabelsTakeTheirColours) {
    auto hate = Enemy(0);
    hate.status = ESPSTATUS::OTD;
    hate.kind = KIND::DEBUFF;
    hate.hatePlus = "HATE+";
    // Purple hangs on the text matching hatePlus, not on status and kind alone: the same input
    // with another text turns orange.
    hate.text = "HATE+";
    EXPECT_EQ(PopupLook::NumberOf(hate).color, PopupLook::kPurple);
    hate.text = "POISON";
    EXPECT_EQ(PopupLook::NumberOf(hate).color, PopupLook::kOrange);
    auto sp = Enemy(0);
    sp.kind = KIND::HEAL_SP;
    EXPECT_EQ(PopupLook::NumberOf(sp).color, PopupLook::kSpGreen);

    struct Case {
        KIND kind;
        const char* text;
        Color colour;
    };
    // LabelColour's last two arguments are texts to match, and they split KIND::BUF three ways:
    // DEF- is purple, GUARD is orange, and ATK+, which matches neither, is blue.
    const Case cases[] = {
        {KIND::HEAL, "CLEAR", PopupLook::kHealGreen},   {KIND::BUF, "ATK+", PopupLook::kBlue},
        {KIND::BUF, "DEF-", PopupLook::kPurple},        {KIND::DEBUFF, "ATK-", PopupLook::kPurple},
        {KIND::DMG_DEBUFF, "ATK-", PopupLook::kPurple}, {KIND::DMG, "BREAK", PopupLook::kOrange},
        {KIND::BUF, "GUARD", PopupLook::kOrange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PopupLook::LabelColour(c.kind, c.text, "DEF-", "GUARD"), c.colour);
    }
    // With true, x is local.x plus the last argument, 100 + 25 = 125. With false it is the third
    // argument, 90, and the label sits 45 lower.
    EXPECT_EQ(PopupLook::LabelPosition(true, {100, 20, 0}, 0, 25), (Vector3{125, -155, -100}));
    EXPECT_EQ(PopupLook::LabelPosition(false, {100, 20, 0}, 90, 25), (Vector3{90, -200, -100}));
}

TEST(HitReaction, EachBlowHasItsDustPunchAndFlinch) {
    struct Case {
        EDAMGETYPE type;
        std::optional<EDASHTYPE> dust;
        Vector3 punch;
        int vibrato;
        float duration;
    };
    // The 0.3 passed in comes back as the duration except for LOW and LOW_UP, which have their own
    // 0.05. DEBUFF differs from NOMAL in vibrato alone, GURD keeps that punch but raises no dust,
    // and NONE raises dust although its punch is zero.
    const Case enemy[] = {
        {EDAMGETYPE::NOMAL, EDASHTYPE::S, {-40, 0, 0}, 10, 0.3f},
        {EDAMGETYPE::MIDDLE, EDASHTYPE::M, {-60, 0, 0}, 10, 0.3f},
        {EDAMGETYPE::DOWN, EDASHTYPE::M2, {-80, 0, 0}, 10, 0.3f},
        {EDAMGETYPE::DEBUFF, EDASHTYPE::S, {-40, 0, 0}, 40, 0.3f},
        {EDAMGETYPE::GURD, std::nullopt, {-40, 0, 0}, 10, 0.3f},
        {EDAMGETYPE::FUTTOBI, EDASHTYPE::M2, {-80, 20, 0}, 10, 0.3f},
        {EDAMGETYPE::LOW, EDASHTYPE::S, {10, 0, 0}, 10, 0.05f},
        {EDAMGETYPE::LOW_UP, EDASHTYPE::S, {0, 10, 0}, 10, 0.05f},
        {EDAMGETYPE::MINI, EDASHTYPE::S, {-5, 0, 0}, 10, 0.3f},
        {EDAMGETYPE::NONE, EDASHTYPE::S, {0, 0, 0}, 10, 0.3f},
    };
    for (const auto& c : enemy) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto r = HitReaction::OfEnemy(c.type, 0.3f);
        EXPECT_EQ(r.dust, c.dust);
        EXPECT_EQ(r.punch, c.punch);
        EXPECT_EQ(r.vibrato, c.vibrato);
        EXPECT_FLOAT_EQ(r.duration, c.duration);
    }
    struct PartyCase {
        EDAMGETYPE type;
        std::optional<EDASHTYPE> dust;
        const char* trigger;
        bool shake;
        float dustX;
    };
    const PartyCase party[] = {
        {EDAMGETYPE::MIDDLE, EDASHTYPE::M, "DAMAGE_MID", false, 25},
        {EDAMGETYPE::DOWN, EDASHTYPE::M2, "DOWN", true, 20},
        {EDAMGETYPE::DEBUFF, EDASHTYPE::S, "", false, 20},
        {EDAMGETYPE::FUTTOBI, EDASHTYPE::M2, "FUTTOBI", true, 20},
        {EDAMGETYPE::SHOOTING, std::nullopt, "", false, 20},
        {EDAMGETYPE::KIRIMOMI, EDASHTYPE::S, "DAMAGE", false, 20},
    };
    for (const auto& c : party) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto r = HitReaction::OfParty(c.type);
        EXPECT_EQ(r.dust, c.dust);
        EXPECT_EQ(r.trigger, c.trigger);
        EXPECT_EQ(r.shake, c.shake);
        EXPECT_FLOAT_EQ(r.dustX, c.dustX);
    }
}

TEST(SpPaidHeal, AShortPurseHealsInProportionAndAnEmptyOneNotAtAll) {
    EXPECT_TRUE(SpPaidHeal::PaysPerHit(KIND::HEAL, ESPID::HEAL));
    EXPECT_TRUE(SpPaidHeal::PaysPerHit(KIND::HEAL, ESPID::HLWAVE));
    EXPECT_FALSE(SpPaidHeal::PaysPerHit(KIND::BUF, ESPID::HEAL));
    EXPECT_FALSE(SpPaidHeal::PaysPerHit(KIND::HEAL, ESPID::PUNCH));
    struct Case {
        int sp;
        int spAfter;
        float mag, scale;
        bool empty;
    };
    // Each purse faces a price of 40 and a magnitude of 2. With 20 the share is 20 / 40 = 0.5, so
    // the magnitude is 1. With 2 it is 0.05, and 2 * 0.05 = 0.1 becomes 0 while the effect keeps
    // its scale of 0.05. empty is judged before paying: 40 ends at 0 yet is not empty.
    const Case cases[] = {{40, 0, 2, 1, false},
                          {60, 20, 2, 1, false},
                          {20, 0, 1, 0.5f, false},
                          {2, 0, 0, 0.05f, false},
                          {0, 0, 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sp);
        const auto p = SpPaidHeal::Pay(c.sp, 40, 2);
        EXPECT_EQ(p.sp, c.spAfter);
        EXPECT_FLOAT_EQ(p.mag, c.mag);
        EXPECT_FLOAT_EQ(p.effectScale, c.scale);
        EXPECT_EQ(p.empty, c.empty);
    }
}

TEST(SoulAttack, EachSoulCardTakesItsShareOfTheGauge) {
    struct Case {
        ESPID card;
        int lv, soul;
        int damage, after;
        bool emptied;
    };
    // SOULDIVIDE takes half, rounded down, and SOULBANISH leaves one point. SOULBITE deals its
    // level whatever the gauge holds, 30 from 20, and After stops at 0. emptied means the gauge
    // stands at 0 afterwards, even if it was 0 before and nothing was taken.
    const Case cases[] = {
        {ESPID::SOULDIVIDE, 1, 7, 3, 4, false}, {ESPID::SOULDIVIDE, 1, 1, 0, 1, false},
        {ESPID::SOULBANISH, 1, 1, 0, 1, false}, {ESPID::SOULBANISH, 1, 60, 59, 1, false},
        {ESPID::SOULBANISH, 1, 0, 0, 0, true},  {ESPID::SOULBITE, 30, 20, 30, 0, true},
        {ESPID::SOULEND, 5, 45, 45, 0, true},   {ESPID::SOULSNATCH, 10, 50, 10, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.card));
        const auto s = SoulAttack::Of(c.card, c.lv, c.soul, 0);
        EXPECT_EQ(s.damage, c.damage);
        const auto g = SoulAttack::After(c.soul, s.damage);
        EXPECT_EQ(g.soul, c.after);
        EXPECT_EQ(g.emptied, c.emptied);
    }
    // The snatcher shows a tenth of its maximum HP per level, halves to the even number.
    EXPECT_EQ(SoulAttack::Of(ESPID::SOULSNATCH, 1, 50, 125).heal, 12);
    EXPECT_TRUE(SoulAttack::Of(ESPID::SOULSNATCH, 1, 50, 125).snatch);
    EXPECT_FALSE(SoulAttack::IsSoulAttack(ESPID::PUNCH));
}

TEST(DropRoll, TheRollPicksOneSlotAndMoneyFliesAsCoins) {
    struct Case {
        int r;
        DropRoll::Slot slot;
    };
    // Neighbouring values pin the steps at 720, 820 and 960. The step from R to SR is held only to
    // somewhere above 850 and no higher than 900.
    const Case rolls[] = {{0, DropRoll::Slot::NONE}, {719, DropRoll::Slot::NONE}, {720, DropRoll::Slot::N},
                          {819, DropRoll::Slot::N},  {820, DropRoll::Slot::R},    {850, DropRoll::Slot::R},
                          {900, DropRoll::Slot::SR}, {959, DropRoll::Slot::SR},   {960, DropRoll::Slot::UR},
                          {999, DropRoll::Slot::UR}};
    for (const auto& c : rolls) EXPECT_EQ(DropRoll::SlotOf(c.r), c.slot) << c.r;
    // A higher bound trims the rolls that drop nothing: from 300, 420 of 700 values lie below 720;
    // from 500, 220 of 500 do.
    EXPECT_EQ(DropRoll::LowerBound(300, true), 500);
    EXPECT_EQ(DropRoll::LowerBound(300, false), 300);
    RandomSource rng(7);
    for (int i = 0; i < 50; ++i) {
        const int r = DropRoll::Roll(rng, 300, true);
        EXPECT_GE(r, 500);
        EXPECT_LT(r, 1000);
    }

    struct Coin {
        int yen, count, look;
    };
    // Looks 0 to 3 stand for coins of 10, 100, 1000 and 10000, and a look's upper limit is
    // inclusive: 100 is ten coins of look 0, 101 a single coin of look 1. Amounts of 5, 0 and -5
    // still give one coin.
    const Coin coins[] = {{25, 2, 0},    {100, 10, 0}, {101, 1, 1},    {5, 1, 0},     {0, 1, 0},
                          {1000, 10, 1}, {1001, 1, 2}, {10000, 10, 2}, {25000, 2, 3}, {-5, 1, 0}};
    for (const auto& c : coins) {
        SCOPED_TRACE(c.yen);
        EXPECT_EQ(DropRoll::CoinsFor(c.yen).count, c.count);
        EXPECT_EQ(DropRoll::CoinsFor(c.yen).look, c.look);
    }
    EXPECT_EQ(DropRoll::SoulFragmentIcons(75), 60);
    EXPECT_EQ(DropRoll::SoulFragmentIcons(12), 12);
}

TEST(DefeatLog, AFirstDefeatIsInsertedInOrderAndALaterOneCountsUp) {
    // A line holds number, name, count and four flags, and the lines stand in ascending order of
    // number.
    std::vector<std::string> log = {"3,Bat,2,1,0,0,0", "7,Slime,1,0,0,0,0", "20,Golem,4,0,0,1,0"};
    auto d = DefeatLog::Find(log, 9, "Wolf");
    EXPECT_EQ(d.found, -1);
    d.line.r = true;
    DefeatLog::Write(log, d);
    EXPECT_EQ(log, (std::vector<std::string>{"3,Bat,2,1,0,0,0", "7,Slime,1,0,0,0,0", "9,Wolf,1,0,1,0,0",
                                             "20,Golem,4,0,0,1,0"}));
    auto again = DefeatLog::Find(log, 9, "Wolf II");
    EXPECT_EQ(again.found, 2);
    DefeatLog::Write(log, again);
    EXPECT_EQ(log[2], "9,Wolf II,2,0,1,0,0");
    EXPECT_EQ(log.size(), 4u);

    std::vector<std::string> tail = {"3,Bat,2,1,0,0,0"};
    DefeatLog::Write(tail, DefeatLog::Find(tail, 12, "Imp"));
    EXPECT_EQ(tail.back(), "12,Imp,1,0,0,0,0");
    DefeatLog::Write(tail, DefeatLog::Find(tail, 3, "Bat"));
    EXPECT_EQ(tail.front(), "3,Bat,3,1,0,0,0");
}

TEST(DefeatLog, AFullLogTakesNoNewKindButKnownOnesStillCount) {
    std::vector<std::string> log;
    // The numbers are the even ones from 0 to 298, so 3 is new and 4 is already at index 2. At 150
    // lines the new one is dropped silently and nothing is pushed out for it.
    for (int i = 0; i < 150; ++i) log.push_back(std::to_string(i * 2) + ",E,1,0,0,0,0");
    DefeatLog::Write(log, DefeatLog::Find(log, 3, "New"));
    EXPECT_EQ(log.size(), 150u);
    DefeatLog::Write(log, DefeatLog::Find(log, 4, "E"));
    EXPECT_EQ(log[2], "4,E,2,0,0,0,0");
}

TEST(DefeatLog, DamagedLinesAreLeftAloneAndACommaInANameCannotShiftTheFields) {
    // The first four lines each break differently: a number that is not numeric, no text, a count
    // that is not numeric, and one field too many. They still count towards found, which is why
    // the last line is at 4.
    std::vector<std::string> log = {"x,broken", "", "5,Imp,notanumber,0,0,0,0", "8,Orc,1,0,0,0,0,extra",
                                    "9,Orc,1,0,0,0,0"};
    auto d = DefeatLog::Find(log, 5, "Imp");
    EXPECT_EQ(d.found, -1);
    EXPECT_EQ(DefeatLog::Find(log, 9, "Orc").found, 4);
    // The unreadable count keeps the old line for 5 from matching, so a second line for 5 goes in.
    // That old line's leading number still decides the place; skipping it would put the entry
    // further down.
    DefeatLog::Write(log, d);
    EXPECT_EQ(log[2], "5,Imp,1,0,0,0,0");  // before the first line numbered 5 or more
    EXPECT_EQ(log.size(), 6u);

    // A raw comma in the name would give eight fields instead of seven, the shape of the rejected
    // Orc line above. count is left unset, so the 1 read back is its default.
    DefeatLog::Line named;
    named.number = 4;
    named.name = "King, the Great";
    const auto text = DefeatLog::Format(named);
    auto back = DefeatLog::Parse(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->number, 4);
    EXPECT_EQ(back->count, 1);
    EXPECT_EQ(back->name.find(','), std::string::npos);
}

}  // namespace
