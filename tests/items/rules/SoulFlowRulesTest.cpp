// The soul flow's rules: a press's verdict, the cards a power-up marks, the heal amounts, the buff rates and
// the share of filled vessel slots.
#include "items/rules/SoulFlowRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ABI = ITEM::ESOULABITYPE;
using O = SoulFlowOutcome;
using M = EBATTLEMODE;
using E = CharaData::EELEMNT;
using C = CharaData::ECRUSH;

TEST(SoulFlowVerdict, ChecksSelectionThenAbilityThenGauge) {
    struct Case {
        const char* name;
        int selected;
        M mode;
        bool unlocked;
        std::int64_t uid;
        int soul;
        O want;
    };
    // Rows that break several rules at once pin the order. One selected card in rapid mode with a
    // locked, empty slot and no soul gives the selection refusal, and an empty slot with 20 soul
    // gives NoAbility, not the short gauge. A uid of 0 means an empty slot, and the gauge must
    // reach 100, so 99 is refused.
    const Case cases[] = {
        {"a full gauge fires", 0, M::NORMAL, true, 1000, 100, O::Fire},
        {"turn mode fires with cards selected", 3, M::NORMAL, true, 1000, 100, O::Fire},
        {"countdown mode refuses with cards selected", 1, M::FIRSTTOUCH, true, 1000, 100, O::RefusedWhileSelecting},
        {"rapid mode refuses with cards selected", 2, M::RAPID, true, 1000, 100, O::RefusedWhileSelecting},
        {"the selection refusal comes before an empty slot", 1, M::RAPID, false, 0, 0, O::RefusedWhileSelecting},
        {"countdown mode fires with nothing selected", 0, M::RAPID, true, 1000, 100, O::Fire},
        {"a locked slot does nothing", 0, M::NORMAL, false, 1000, 100, O::NoAbility},
        {"an empty slot does nothing", 0, M::NORMAL, true, 0, 100, O::NoAbility},
        {"an empty slot does nothing, even short of soul", 0, M::NORMAL, true, 0, 20, O::NoAbility},
        {"99 is short", 0, M::NORMAL, true, 1000, 99, O::RefusedGaugeShort},
        {"0 is short", 0, M::NORMAL, true, 1000, 0, O::RefusedGaugeShort},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoulFlowVerdict(c.selected, c.mode, c.unlocked, c.uid, c.soul), c.want) << c.name;
}

TEST(SoulFlowEffectOf, DispatchesTheKindsTheFlowKnows) {
    // Kinds outside the flow's own set give Nothing, even when they look related: HEAL_SP is not
    // handled like HEAL_HP, nor LVD like LV.
    const std::pair<ABI, SoulFlowEffect> cases[] = {
        {ABI::LV, SoulFlowEffect::Cards},           {ABI::LVx, SoulFlowEffect::Cards},
        {ABI::RANGE, SoulFlowEffect::Cards},        {ABI::HEAL_HP, SoulFlowEffect::Heal},
        {ABI::HEAL_HP_VALUE, SoulFlowEffect::Heal}, {ABI::AP, SoulFlowEffect::Points},
        {ABI::BUFF, SoulFlowEffect::Buffs},         {ABI::CHANGE, SoulFlowEffect::Nothing},
        {ABI::HEAL_SP, SoulFlowEffect::Nothing},    {ABI::LVD, SoulFlowEffect::Nothing},
    };
    for (auto [kind, want] : cases) EXPECT_EQ(SoulFlowEffectOf(kind), want) << static_cast<int>(kind);
}

// The defaults give a plain card without element, crush or range, so a case names only what its
// condition looks at.
HandCard Card(ESPSTATUS status, E element = E::NO, C crush = C::NO, ESPID kind = ESPID::PUNCH, bool range = false) {
    HandCard c;
    c.kind = kind;
    c.status = status;
    c.element = element;
    c.crush = crush;
    c.range = range;
    return c;
}

ITEM::SOULABI Ability(ABI kind) {
    ITEM::SOULABI a;
    a.ESOULABITYPE = kind;
    return a;
}

TEST(SoulFlowMarks, MarksTheCardsEachConditionNames) {
    // The order matters, since each expected list below matches this hand position by position.
    // The mix gives every condition cards that fit and cards that don't, and for the paired
    // conditions there are cards that fit only one half.
    const std::vector<HandCard> hand = {
        Card(ESPSTATUS::ATK, E::FLAME, C::SLASH),
        Card(ESPSTATUS::PSY, E::ICE, C::NO),
        Card(ESPSTATUS::ATK, E::ICE, C::SLASH),
        Card(ESPSTATUS::DEF, E::NO, C::NO, ESPID::WAKE),
        Card(ESPSTATUS::PSY, E::FLAME, C::NO, ESPID::PUNCH, true),
    };
    struct Case {
        const char* name;
        ITEM::SOULABI ability;
        std::vector<bool> want;
    };
    std::vector<Case> cases;
    // Each row starts from a new LV ability, so flags set by one edit don't leak into the next.
    // `edit` is auto because every lambda has its own type.
    auto add = [&](const char* name, auto edit, std::vector<bool> want) {
        ITEM::SOULABI a = Ability(ABI::LV);
        edit(a);
        cases.push_back({name, a, std::move(want)});
    };
    add("no flag marks nothing", [](ITEM::SOULABI&) {}, {false, false, false, false, false});
    add("all marks every card", [](ITEM::SOULABI& a) { a.FLG_ALL = true; }, {true, true, true, true, true});
    add("the first two of the hand",
        [](ITEM::SOULABI& a) {
            // SEQINDEX is a count from the start of the hand: 2 marks positions 0 and 1.
            a.FLG_SEQ = true;
            a.SEQINDEX = 2;
            a.FLG_ELEMENT = true;  // not applied with the position rule
            // No card in the hand is VOLT, so if the element were applied as well, nothing would
            // be marked.
            a.CONDITIONS_ELEMENT = E::VOLT;
        },
        {true, true, false, false, false});
    add("a status",
        [](ITEM::SOULABI& a) {
            a.FLG_STATUS = true;
            a.CONDITIONS_ESPSTATUS = ESPSTATUS::PSY;
        },
        {false, true, false, false, true});
    add("a status and an element",
        [](ITEM::SOULABI& a) {
            // Both must hold. Card 0 has the status ATK but is FLAME, card 1 is ICE but PSY, and
            // only card 2 has both.
            a.FLG_STATUS = true;
            a.CONDITIONS_ESPSTATUS = ESPSTATUS::ATK;
            a.FLG_ELEMENT = true;
            a.CONDITIONS_ELEMENT = E::ICE;
        },
        {false, false, true, false, false});
    add("an element",
        [](ITEM::SOULABI& a) {
            a.FLG_ELEMENT = true;
            a.CONDITIONS_ELEMENT = E::FLAME;
        },
        {true, false, false, false, true});
    add("a crush",
        [](ITEM::SOULABI& a) {
            a.FLG_CRUSH = true;
            a.CONDITIONS_CRUSH = C::SLASH;
        },
        {true, false, true, false, false});
    add("an element and a crush",
        [](ITEM::SOULABI& a) {
            // ICE fits cards 1 and 2, SLASH fits cards 0 and 2, and only card 2 is in both sets.
            a.FLG_ELEMENT = true;
            a.CONDITIONS_ELEMENT = E::ICE;
            a.FLG_CRUSH = true;
            a.CONDITIONS_CRUSH = C::SLASH;
        },
        {false, false, true, false, false});
    add("range skips range cards and the wake card",
        [](ITEM::SOULABI& a) {
            // FLG_ALL would mark all five. The RANGE kind then drops card 3, the WAKE card, and
            // card 4, which already has range.
            a.ESOULABITYPE = ABI::RANGE;
            a.FLG_ALL = true;
        },
        {true, true, true, false, false});
    for (const Case& c : cases) EXPECT_EQ(SoulFlowMarks(c.ability, hand), c.want) << c.name;
}

TEST(SoulFlowMarks, TheEndMarkerIsNeverMarked) {
    ITEM::SOULABI a = Ability(ABI::LV);
    a.FLG_ALL = true;
    // The end marker keeps its place in the result as false, so the marks still line up with the
    // hand.
    EXPECT_EQ(SoulFlowMarks(a, {Card(ESPSTATUS::ATK), Card(ESPSTATUS::ATK, E::NO, C::NO, ESPID::END)}),
              (std::vector<bool>{true, false}));
    // An empty hand gives an empty result, even with FLG_ALL set.
    EXPECT_TRUE(SoulFlowMarks(a, {}).empty());
}

TEST(SoulFlowHeal, PercentValueAndTheTenPercentFollowUp) {
    struct Case {
        const char* name;
        int max, value;
        // valueflg is looked at first: with both set, the result is the value 30 and not 10 % of
        // 250.
        bool valueflg, otherflg;
        int want;
    };
    // The two percentages round differently. The normal one cuts off, so 30 % of 99 = 29.7 gives
    // 29. The follow-up rounds to the nearest with halves to even, so 25.7 gives 26, 2.5 gives 2
    // and 3.5 gives 4.
    const Case cases[] = {
        {"30 % of 250", 250, 30, false, false, 75},
        {"the percentage is truncated", 99, 30, false, false, 29},
        {"the value as it stands", 250, 30, true, false, 30},
        {"the value wins over the follow-up", 250, 30, true, true, 30},
        {"10 % of 250", 250, 30, false, true, 25},
        {"10 % rounds to the nearest", 257, 0, false, true, 26},
        {"10 % halves to even, down", 25, 0, false, true, 2},
        {"10 % halves to even, up", 35, 0, false, true, 4},
        {"nothing from nothing", 0, 30, false, false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SoulFlowHeal(c.max, c.value, c.valueflg, c.otherflg), c.want) << c.name;
}

TEST(SoulFlowBuffRate, TwoFamiliesHaveFixedRates) {
    // The rate passed in is 30 throughout, so a 50 or an 80 can come only from the id. 7003 is in
    // neither family and gets back what was passed.
    const std::pair<int, float> cases[] = {{7007, 30}, {7008, 50}, {7010, 50}, {7011, 80},
                                           {7015, 80}, {7016, 30}, {7003, 30}};
    for (auto [id, want] : cases) EXPECT_EQ(SoulFlowBuffRate(id, 30), want) << id;
}

TEST(CountMemory, AQuarterPerUnlockedFilledSlot) {
    struct Case {
        const char* name;
        // An unlocked flag and the uid of what the slot holds, where 0 means empty.
        VesselSlot slots[4];
        float want;
    };
    // A slot counts only when it is unlocked and filled. In the row "three" the third slot is
    // filled but locked, so 3 × 0.25 = 0.75.
    const Case cases[] = {
        {"none", {{}, {}, {}, {}}, 0},
        {"locked but filled", {{false, 1000}, {false, 1001}, {}, {}}, 0},
        {"unlocked but empty", {{true, 0}, {true, 0}, {}, {}}, 0},
        {"one", {{true, 1000}, {}, {}, {}}, 0.25f},
        {"three", {{true, 1000}, {true, 1001}, {false, 1002}, {true, 3}}, 0.75f},
        {"all", {{true, 1}, {true, 2}, {true, 3}, {true, 4}}, 1},
    };
    // The share is a float, so it is compared with a small tolerance.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CountMemory(c.slots), c.want) << c.name;
}

}  // namespace
