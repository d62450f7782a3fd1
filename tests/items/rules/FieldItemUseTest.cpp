// Using an item on a party member from the menu, on plain records: what each effect does, what is refused,
// and that one use takes at most one unit whatever number of effects applied.
#include "items/rules/FieldItemUse.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ITEM;
using O = FieldUseOutcome;

namespace {
// Three in stock is more than the two units that the largest use here counts.
ItemData Potion(std::vector<StatusUP> effects, EITEMTYPE type = EITEMTYPE::USE) {
    ItemData d;
    d.UID = 1200;
    d.ITEMID = 1001;
    d.TYPE = type;
    d.AMOUNT = 3;
    d.STATUSUPs = std::move(effects);
    return d;
}

// SP defaults to 10 of 10, which is full, so a case that gives only HP can't heal SP by accident.
CData Member(int hp, int maxhp, int sp = 10, int maxsp = 10) {
    CData c;
    c.ID = 8;
    c.HP = hp;
    c.MAXHP = maxhp;
    c.SP = sp;
    c.MAXSP = maxsp;
    return c;
}

// Builds the card's view of a member. The maxima include the equipment bonuses HPX and SPX, and
// the sync rate is passed in separately.
FieldUseTarget Shown(const CData& c, float rate = 0) { return {c.HP, c.MAXHP + c.HPX, c.SP, c.MAXSP + c.SPX, rate}; }

std::vector<O> Outcomes(const FieldUseResult& r) {
    std::vector<O> out;
    for (const auto& e : r.entries) out.push_back(e.outcome);
    return out;
}
}  // namespace

TEST(FieldItemUse, EachEffectAppliesOrIsRefusedAndEachAppliedOneCostsAUnit) {
    struct Case {
        const char* what;
        CData member;
        ItemData item;
        float rate;
        std::vector<O> outcomes;
        // Counts the effects that applied: HP and SP both healed make 2, and a refused or ignored
        // effect adds nothing.
        int units;
        int hp, sp;
    };
    // The heals add up and stop at the maximum: 95 + 50 = 145 becomes 100, while 10 + 30 = 40 HP
    // and 2 + 5 = 7 SP stay below theirs. With several effects each is judged alone, so a refused
    // HP heal doesn't hold back the SP heal.
    const std::vector<Case> cases = {
        {"a potion below full heals", Member(40, 100), Potion({{VALUTYPE::HP, 30}}), 0, {O::HealedHP}, 1, 70, 10},
        {"the heal stops at the maximum", Member(95, 100), Potion({{VALUTYPE::HP, 50}}), 0, {O::HealedHP}, 1, 100, 10},
        {"at full HP it is refused", Member(100, 100), Potion({{VALUTYPE::HP, 50}}), 0, {O::NotNeeded}, 0, 100, 10},
        {"HP and SP both low: both heal, two units",
         Member(10, 100, 2, 10),
         Potion({{VALUTYPE::HP, 30}, {VALUTYPE::SP, 5}}),
         0,
         {O::HealedHP, O::HealedSP},
         2,
         40,
         7},
        {"only SP low: one heals, one unit",
         Member(100, 100, 2, 10),
         Potion({{VALUTYPE::HP, 30}, {VALUTYPE::SP, 5}}),
         0,
         {O::NotNeeded, O::HealedSP},
         1,
         100,
         7},
        {"a sync-rate core below 100",
         Member(1, 1),
         Potion({{VALUTYPE::SYNCRATE, 25}}, EITEMTYPE::OTHER),
         60,
         {O::SyncUp},
         1,
         1,
         10},
        {"a sync-rate core at 100",
         Member(1, 1),
         Potion({{VALUTYPE::SYNCRATE, 25}}, EITEMTYPE::OTHER),
         100,
         {O::NotNeeded},
         0,
         1,
         10},
        {"a raise on a battle item does nothing",
         Member(1, 1),
         Potion({{VALUTYPE::ATK, 2}}, EITEMTYPE::USE_BATTLE),
         0,
         {O::Ignored},
         0,
         1,
         10},
        {"an effect the menu has no use for", Member(1, 1), Potion({{VALUTYPE::EXP, 5}}), 0, {O::Ignored}, 0, 1, 10},
    };
    // Each case is copied, because applying the item writes to its member and the table is const.
    for (Case c : cases) {
        // The view is built before the item is applied, so it shows the member's HP and SP as they
        // were.
        const FieldUseResult r = ApplyFieldItem(c.item, c.member, Shown(c.member, c.rate));
        EXPECT_EQ(Outcomes(r), c.outcomes) << c.what;
        EXPECT_EQ(r.units, c.units) << c.what;
        EXPECT_EQ(c.member.HP, c.hp) << c.what;
        EXPECT_EQ(c.member.SP, c.sp) << c.what;
    }
}

TEST(FieldItemUse, TheHealCountsTheEquipmentBonusAndTheCardDecidesWhetherItIsNeeded) {
    CData c = Member(90, 100);
    c.HPX = 20;
    FieldUseResult r = ApplyFieldItem(Potion({{VALUTYPE::HP, 50}}), c, Shown(c));
    // The maximum is 100 + 20 = 120, so 90 + 50 = 140 stops there. The returned view must agree
    // with the record.
    EXPECT_EQ(c.HP, 120);
    EXPECT_EQ(r.shown.HP, 120);

    // The record has room for 50 more HP, so a refusal here can come only from the view passed in.
    CData full = Member(50, 100);
    // The card still shows a full bar (a refresh not run yet): the card's view decides.
    r = ApplyFieldItem(Potion({{VALUTYPE::HP, 10}}), full, {100, 100, 10, 10, 0});
    EXPECT_EQ(Outcomes(r), std::vector<O>{O::NotNeeded});
    EXPECT_EQ(full.HP, 50);
}

TEST(FieldItemUse, PermanentRaisesKeepTheirCapsAndTheCoolDownResetNeedsACoolDown) {
    CData c = Member(1, 1);
    // One below the cap: 254 + 5 = 259 is cut to 255. The shortened raise still counts as Raised
    // and costs its unit.
    c.ATK = 254;
    FieldUseResult r = ApplyFieldItem(Potion({{VALUTYPE::ATK, 5}, {VALUTYPE::DEF, 3}}), c, Shown(c));
    EXPECT_EQ(Outcomes(r), (std::vector<O>{O::Raised, O::Raised}));
    EXPECT_EQ(c.ATK, 255);
    EXPECT_EQ(c.DEF, 3);
    EXPECT_EQ(r.units, 2);

    CData idle = Member(1, 1);
    // No cool-down is running, so there is nothing to reset and no unit is counted.
    r = ApplyFieldItem(Potion({{VALUTYPE::ALTANATE, 1}}), idle, Shown(idle));
    EXPECT_EQ(Outcomes(r), std::vector<O>{O::NotNeeded});
    EXPECT_EQ(r.units, 0);
    CData cooling = Member(1, 1);
    // The effect's value of 1 is not a number of minutes to take off: the 30 go to 0 in one use.
    cooling.ALT_COOLTIME_MINUTE = 30;
    r = ApplyFieldItem(Potion({{VALUTYPE::ALTANATE, 1}}), cooling, Shown(cooling));
    EXPECT_EQ(Outcomes(r), std::vector<O>{O::CooledDown});
    EXPECT_EQ(cooling.ALT_COOLTIME_MINUTE, 0);
}
