// The factory's rules over plain records: holding limits, capped permanent status-ups, and filling a new
// item from its catalogue entry with the rare-drop rolls of a fixed random source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "items/rules/DirectEquipSlot.h"
#include "items/rules/HoldingLimit.h"
#include "items/rules/ItemInfoFill.h"
#include "items/rules/ItemStack.h"
#include "items/rules/PermanentStatusUp.h"

using namespace ITEM;

namespace {
// A catalogue entry with the least a rule needs; limits, prices and effects are filled in by the
// test that looks at them.
Item Entry(int id, EITEMTYPE type) {
    Item it;
    it.ITEMID = id;
    it.TYPE = type;
    it.NAME = "テスト";
    return it;
}

// An owned record, as opposed to a catalogue entry. Several records may share an ITEMID, and the
// UID tells them apart.
ItemData Owned(int id, EITEMTYPE type, std::int64_t uid, int amount = 1) {
    ItemData d;
    d.ITEMID = id;
    d.TYPE = type;
    d.UID = uid;
    d.AMOUNT = amount;
    return d;
}

// Weapons with separate records and running UIDs from 1000 up, since gear is counted by record and
// not by amount.
std::vector<ItemData> Gear(int count, std::int64_t firstUID = 1000) {
    std::vector<ItemData> out;
    for (int i = 0; i < count; ++i) out.push_back(Owned(1001, EITEMTYPE::WEAPON, firstUID + i));
    return out;
}

StatusUP Up(VALUTYPE t, int v) {
    StatusUP s;
    s.vALUTYPE = t;
    s.VALUE = v;
    return s;
}

SPItemData Bit(ESPID id, int count, ESPTYPE type = ESPTYPE::NORMAL) {
    SPItemData b;
    b.ESPID = id;
    b.COUNT = count;
    b.ESPTYPE = type;
    return b;
}
}  // namespace

TEST(HoldingLimit, ThresholdsWithTheDefaultLimits) {
    struct Case {
        const char* what;
        // entry is the item about to be added, and owned is what the player holds before that.
        Item entry;
        std::vector<ItemData> owned;
        bool full;
    };
    auto boxed = Gear(200);
    // OTH1 marks gear as lying in the box, and boxed gear does not count: 200 such records still
    // leave room.
    for (auto& g : boxed) g.EROLL = EROLL::OTH1;
    auto withSubWeapons = Gear(199);
    // The list now holds 200 records, the same number that counts as full for plain gear, but this
    // one is left out of the count and 199 remain.
    withSubWeapons.push_back(Owned(1031, EITEMTYPE::WEAPON, 8));  // a starting sub weapon
    std::vector<ItemData> arts;
    for (int i = 0; i < 99; ++i) arts.push_back(Owned(5001, EITEMTYPE::UNION, 1000 + i));
    auto learned = arts;
    // A learned art no longer counts, so 99 records weigh as 98 and one more fits.
    learned[0].LEARNINGID = 8;
    // Stacks are judged by amount, full at 99, or 999 for key items; gear and arts by the number
    // of records, full at 200 and 99. All gear kinds share one limit: the owned records are
    // weapons even where the new item is armour or an accessory. A stack with amount 0 is hidden
    // and counts as not held.
    const std::vector<Case> cases = {
        {"stack of 98", Entry(6001, EITEMTYPE::USE), {Owned(6001, EITEMTYPE::USE, 1000, 98)}, false},
        {"stack of 99", Entry(6001, EITEMTYPE::USE), {Owned(6001, EITEMTYPE::USE, 1000, 99)}, true},
        {"battle stack of 99",
         Entry(6101, EITEMTYPE::USE_BATTLE),
         {Owned(6101, EITEMTYPE::USE_BATTLE, 1000, 99)},
         true},
        {"enhance stack of 99", Entry(6801, EITEMTYPE::ENHANCE), {Owned(6801, EITEMTYPE::ENHANCE, 1000, 99)}, true},
        {"no stack", Entry(6001, EITEMTYPE::USE), {}, false},
        {"hidden stack", Entry(6001, EITEMTYPE::USE), {Owned(6001, EITEMTYPE::USE, 1000, 0)}, false},
        {"key items at 998", Entry(9001, EITEMTYPE::OTHER), {Owned(9001, EITEMTYPE::OTHER, 1000, 998)}, false},
        {"key items at 999", Entry(9001, EITEMTYPE::OTHER), {Owned(9001, EITEMTYPE::OTHER, 1000, 999)}, true},
        {"199 gear", Entry(2001, EITEMTYPE::ARMOR_A), Gear(199), false},
        {"200 gear", Entry(2501, EITEMTYPE::ARMOR_B), Gear(200), true},
        {"200 gear in the box", Entry(3001, EITEMTYPE::ACCE), boxed, false},
        {"199 gear and a sub weapon", Entry(1001, EITEMTYPE::WEAPON), withSubWeapons, false},
        {"99 unlearned arts", Entry(5001, EITEMTYPE::UNION), arts, true},
        {"98 unlearned arts and a learned one", Entry(5001, EITEMTYPE::UNION), learned, false},
        {"a driver is never limited", Entry(1594, EITEMTYPE::SOULDRIVER), Gear(300), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsAtHoldingLimit(c.entry, c.owned, HoldingLimits{}), c.full) << c.what;
}

TEST(HoldingLimit, TheFirstRecordOfAnIdDecidesOnceAStackIsVisible) {
    // The two records hold 100 together, but amounts are not summed: with 99 in front the stack is
    // full, and after the swap the 1 in front leaves room.
    std::vector<ItemData> owned = {Owned(6001, EITEMTYPE::USE, 1000, 99), Owned(6001, EITEMTYPE::USE, 1001, 1)};
    EXPECT_TRUE(IsAtHoldingLimit(Entry(6001, EITEMTYPE::USE), owned, {}));
    std::swap(owned[0], owned[1]);
    EXPECT_FALSE(IsAtHoldingLimit(Entry(6001, EITEMTYPE::USE), owned, {}));
    HoldingLimits small;
    // The first record holds 1 at this point and a limit of 2 already reports full, so the mark
    // lies one below the field's value.
    small.CMAXITEM = 2;
    EXPECT_TRUE(IsAtHoldingLimit(Entry(6001, EITEMTYPE::USE), owned, small)) << "a scene's own limit";
}

TEST(PermanentStatusUp, EachKindStopsAtItsCap) {
    struct Case {
        VALUTYPE kind;
        int value;
        // Pointers to members let one table drive fields of both types. Exactly one of the two is
        // set in each row, and the test picks the branch by intField.
        int CData::*intField;
        float CData::*floatField;
        float start, expected;
        bool over;
    };
    // The result is true only when the sum goes past the cap. From 9990, adding 20 would give
    // 10010, which is cut to 9999 and reported; adding 9 lands on 9999 exactly and is not.
    // ELEML_ATK and LUK are left alone, so 250 + 10 neither changes the field nor reports a cap.
    const std::vector<Case> cases = {
        {VALUTYPE::HPMAX, 20, &CData::MAXHP, nullptr, 9990, 9999, true},
        {VALUTYPE::HPMAX, 9, &CData::MAXHP, nullptr, 9990, 9999, false},
        {VALUTYPE::SPMAX, 5, &CData::MAXSP, nullptr, 998, 999, true},
        {VALUTYPE::ATK, 1, &CData::ATK, nullptr, 255, 255, true},
        {VALUTYPE::DEF, 3, &CData::DEF, nullptr, 10, 13, false},
        {VALUTYPE::PSY, 300, &CData::PSY, nullptr, 0, 255, true},
        {VALUTYPE::TEC, -5, &CData::TEC, nullptr, 2, -3, false},  // no lower bound
        {VALUTYPE::SPD, 2, &CData::SPD, nullptr, 254, 255, true},
        {VALUTYPE::ABISLOTMAX, 2, &CData::ABI_SLOT, nullptr, 29, 30, true},
        {VALUTYPE::ELEMF_ATK, 10, nullptr, &CData::ELEMF_ATK, 250, 255, true},
        {VALUTYPE::ELEMG_ATK, 10, nullptr, &CData::ELEMG_ATK, 1.5f, 11.5f, false},
        {VALUTYPE::ELEML_ATK, 10, nullptr, &CData::ELEML_ATK, 250, 250, false},  // changes nothing
        {VALUTYPE::LUK, 10, &CData::LUK, nullptr, 0, 0, false},
    };
    for (const auto& c : cases) {
        CData chara;
        if (c.intField)
            chara.*c.intField = static_cast<int>(c.start);
        else
            chara.*c.floatField = c.start;
        // Each row starts from a fresh character, so a cap reached in one row cannot affect the
        // next.
        bool over = ApplyPermanentStatusUps(chara, {Up(c.kind, c.value)});
        float now = c.intField ? static_cast<float>(chara.*c.intField) : chara.*c.floatField;
        EXPECT_EQ(now, c.expected) << EnumName(c.kind);
        EXPECT_EQ(over, c.over) << EnumName(c.kind);
    }
}

TEST(PermanentStatusUp, ACappedEntryDoesNotStopTheRest) {
    CData chara;
    chara.MAXHP = 9990;
    // The capped HPMAX entry makes the call return true, and the loop still goes on to ATK. The
    // later 4 relies on a new CData starting with ATK 0.
    EXPECT_TRUE(ApplyPermanentStatusUps(chara, {Up(VALUTYPE::HPMAX, 20), Up(VALUTYPE::ATK, 4)}));
    EXPECT_EQ(chara.MAXHP, 9999);
    EXPECT_EQ(chara.ATK, 4);
}

TEST(ItemInfoFill, CopiesTheEntryAndDerivesPriceSlotsAndMagnitude) {
    struct Case {
        const char* what;
        EITEMTYPE type;
        // en is the slot count a chest brings with it; 0 means there is none and the catalogue's
        // own number is used.
        int en;
        int expectedSlots;
        float expectedMag;
        int expectedExp;
    };
    // With ENHANCEMAX 2, a weapon gets 2 slots for en 0 and 3 for en 3, while drivers and arts get
    // 0 even with en 3. The magnitude 11 is the sum of the status-ups, 8 + 3; second armour,
    // drivers and arts keep the catalogue's 42.5. Arts start with 0 EXP, the other kinds here with
    // 100.
    const std::vector<Case> cases = {
        {"weapon keeps its catalogue slots", EITEMTYPE::WEAPON, 0, 2, 11, 100},
        {"weapon with a chest's slots", EITEMTYPE::WEAPON, 3, 3, 11, 100},
        {"second armour keeps the catalogue magnitude", EITEMTYPE::ARMOR_B, 0, 2, 42.5f, 100},
        {"accessory", EITEMTYPE::ACCE, 1, 1, 11, 100},
        {"soul driver is free, no slots", EITEMTYPE::SOULDRIVER, 3, 0, 42.5f, 100},
        {"an art", EITEMTYPE::UNION, 3, 0, 42.5f, 0},
    };
    for (const auto& c : cases) {
        Item e = Entry(1002, c.type);
        e.ENHANCEMAX = 2;
        e.TOTALMAG = 42.5f;
        e.BUYC = 301;
        e.GRADE = EGRADE::B;
        e.STATUSUPs = {Up(VALUTYPE::ATK, 8), Up(VALUTYPE::DEF, 3)};
        // The counts add up to the art's total number of bits: 2 + 1 = 3.
        e.SOULUNION.FromSPIDs = {{ESPID::SLASH, 2}, {ESPID::HEAT, 1}};
        e.SOULDRIVER.SYNCBONUSs = {{5.0f, nullptr, 50}};
        e.SOULDRIVER.SYNCRATEs = {{8, 5.0f}};
        ItemData d;
        // Set before the fill and checked after it: the fill must leave identity, amount and
        // learner as the caller put them.
        d.UID = 1234;
        d.AMOUNT = 7;
        d.LEARNINGID = 3;
        RandomSource rng(1);
        FillItemInfo(e, d, c.en, false, RareColumn::BEFORE, rng);
        EXPECT_EQ(d.ENHANCEMAX, c.expectedSlots) << c.what;
        EXPECT_FLOAT_EQ(d.TOTALMAG, c.expectedMag) << c.what;
        EXPECT_EQ(d.EXP, c.expectedExp) << c.what;
        EXPECT_EQ(d.SELC, 150) << c.what << ": half of 301";
        EXPECT_FALSE(d.UNIONSWITCH) << c.what;
        EXPECT_EQ(d.LV, 1);
        EXPECT_EQ(d.GRADE, EGRADE::B);
        EXPECT_EQ(d.SOULUNION_TOTALSB, 3);
        EXPECT_EQ(d.SOULDRIVER.SYNCRATEs.size(), 1u);
        ASSERT_EQ(d.SOULDRIVER.SYNCBONUSs.size(), 1u);
        EXPECT_FALSE(d.SOULDRIVER.SYNCBONUSs[0].ABILITY) << "an owned driver's reward carries no item";
        EXPECT_EQ(d.SOULDRIVER.SYNCBONUSs[0].SF, 50);
        EXPECT_EQ(d.UID, 1234) << "the owned state is the maker's";
        EXPECT_EQ(d.AMOUNT, 7);
        EXPECT_EQ(d.LEARNINGID, 3);
    }
    Item priced = Entry(6001, EITEMTYPE::USE);
    priced.BUYC = 300;
    // The half price is used only where the entry has no sale price; 300 / 2 would have given 150
    // here.
    priced.SELC = 120;
    ItemData d;
    RandomSource rng(1);
    FillItemInfo(priced, d, 0, false, RareColumn::BEFORE, rng);
    EXPECT_EQ(d.SELC, 120) << "an authored sale price stands";
}

TEST(ItemInfoFill, RareRangesByKindAndColumn) {
    struct Case {
        EITEMTYPE type;
        // The three columns are bounds, not bonuses: a bonus runs from 0 up to one below the
        // number, so 12 allows 11 at most. A range of 0 means the kind gets no bonus.
        int before, after, hard;
    };
    for (const auto& c : std::vector<Case>{{EITEMTYPE::ACCE, 3, 6, 12},
                                           {EITEMTYPE::ARMOR_A, 5, 10, 16},
                                           {EITEMTYPE::WEAPON, 5, 10, 16},
                                           {EITEMTYPE::ARMOR_B, 0, 0, 0},
                                           {EITEMTYPE::SOULDRIVER, 0, 0, 0}}) {
        EXPECT_EQ(RareBonusRange(c.type, RareColumn::BEFORE), c.before);
        EXPECT_EQ(RareBonusRange(c.type, RareColumn::AFTER), c.after);
        EXPECT_EQ(RareBonusRange(c.type, RareColumn::HARD), c.hard);
    }
    // Before the story's end the mode does not matter: even HARD uses the before column.
    EXPECT_EQ(RareColumnFor(false, EGAMEMODE::HARD), RareColumn::BEFORE);
    EXPECT_EQ(RareColumnFor(true, EGAMEMODE::HARD), RareColumn::HARD);
    EXPECT_EQ(RareColumnFor(true, EGAMEMODE::VERYHARD), RareColumn::AFTER) << "modes 4 and 5 use the after column";
    EXPECT_EQ(RareColumnFor(true, EGAMEMODE::ULTRAHARD), RareColumn::AFTER);
}

// A scripted source: each value is the unit draw of one Range call, so a case reads as its rolls.
TEST(ItemInfoFill, RareDropsWithFixedRolls) {
    struct Case {
        const char* what;
        EITEMTYPE type;
        EITEMTYPEICON icon;
        std::vector<SPItemData> bits;
        // In the order they are drawn: the chance of a bonus, the bonuses if it is won, a count-up
        // roll for each card, a quick card's dirty roll, and last the extra card. A missing or
        // surplus value shifts the meaning of those after it.
        std::vector<double> rolls;
        std::vector<int> statValues;  // ATK, DEF, PSY, TEC, SPD in the result
        std::vector<std::pair<ESPID, int>> cards;
        std::vector<ESPTYPE> types;
        // The name of the rare change expected in the log, or nullptr when no rare message may
        // appear.
        const char* log;
    };
    // The first roll is out of 10 and wins on 8 or 9: 0.75 gives 7, no bonus. In the second case
    // 0.85 wins, and the range of 5 turns 0.5, 0.25 and 0.99 into 2 for PSY, 1 for SPD and 4 for
    // ATK. Card rolls are out of 100, so 0.985 is 98. Once a card has counted up, the next one
    // still draws but stays as it is. A quick card rolls for dirty only while its count is 1. An
    // accessory also makes the extra card draw, without gaining a card.
    const std::vector<Case> cases = {
        {"no bonus on a roll of 7",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {Bit(ESPID::SLASH, 3)},
         {0.75, 0.0, 0.0},
         {10, 10, 10, 10, 10},
         {{ESPID::SLASH, 3}},
         {ESPTYPE::NORMAL},
         nullptr},
        {"weapon bonus: PSY, SPD, then ATK",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {Bit(ESPID::SLASH, 3)},
         {0.85, 0.5, 0.25, 0.99, 0.0, 0.0},
         {14, 10, 12, 10, 11},
         {{ESPID::SLASH, 3}},
         {ESPTYPE::NORMAL},
         nullptr},
        {"a SHOOT1 weapon's third bonus goes to TEC",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SHOOT1,
         {Bit(ESPID::SHOT, 3)},
         {0.95, 0.0, 0.0, 0.99, 0.0, 0.0},
         {10, 10, 10, 14, 10},
         {{ESPID::SHOT, 3}},
         {ESPTYPE::NORMAL},
         nullptr},
        {"armour bonus on DEF alone",
         EITEMTYPE::ARMOR_A,
         EITEMTYPEICON::ARMOR1,
         {},
         {0.8, 0.6, 0.0},
         {10, 13, 10, 10, 10},
         {},
         {},
         nullptr},
        {"accessory bonus: ATK, SPD, PSY, TEC, DEF",
         EITEMTYPE::ACCE,
         EITEMTYPEICON::ACCE1,
         {},
         {0.9, 0.99, 0.5, 0.0, 0.4, 0.7, 0.0},
         {12, 12, 10, 11, 11},
         {},
         {},
         nullptr},
        {"count-up once, on the first 98",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {Bit(ESPID::SLASH, 3), Bit(ESPID::GURD, 1)},
         {0.0, 0.985, 0.995, 0.0},
         {10, 10, 10, 10, 10},
         {{ESPID::SLASH, 4}, {ESPID::GURD, 1}},
         {ESPTYPE::NORMAL, ESPTYPE::NORMAL},
         "カウントアップ"},
        {"a single quick card turns dirty on 81",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {Bit(ESPID::SLASH, 1, ESPTYPE::QUICK)},
         {0.0, 0.0, 0.815, 0.0},
         {10, 10, 10, 10, 10},
         {{ESPID::SLASH, 1}},
         {ESPTYPE::DIRTY},
         "ダーティ"},
        {"a counted-up quick card is no single card",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {Bit(ESPID::SLASH, 1, ESPTYPE::QUICK)},
         {0.0, 0.99, 0.0},
         {10, 10, 10, 10, 10},
         {{ESPID::SLASH, 2}},
         {ESPTYPE::QUICK},
         "カウントアップ"},
        {"extra charge on 97",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {Bit(ESPID::SLASH, 3)},
         {0.0, 0.0, 0.975},
         {10, 10, 10, 10, 10},
         {{ESPID::SLASH, 3}, {ESPID::CHARGE, 1}},
         {ESPTYPE::NORMAL, ESPTYPE::NORMAL},
         "チャージ追加"},
        {"a 97 on an item with a charge adds nothing",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {Bit(ESPID::CHARGE, 1)},
         {0.0, 0.0, 0.99},
         {10, 10, 10, 10, 10},
         {{ESPID::CHARGE, 1}},
         {ESPTYPE::NORMAL},
         nullptr},
        {"extra target on 94",
         EITEMTYPE::ARMOR_A,
         EITEMTYPEICON::ARMOR1,
         {},
         {0.0, 0.945},
         {10, 10, 10, 10, 10},
         {{ESPID::TARGET, 1}},
         {ESPTYPE::NORMAL},
         "ターゲット追加"},
        {"extra dodge on 91",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {},
         {0.0, 0.915},
         {10, 10, 10, 10, 10},
         {{ESPID::DODGE, 1}},
         {ESPTYPE::NORMAL},
         "アクセル追加"},
        {"no extra card on 90",
         EITEMTYPE::WEAPON,
         EITEMTYPEICON::SLASH,
         {},
         {0.0, 0.905},
         {10, 10, 10, 10, 10},
         {},
         {},
         nullptr},
        {"no extra card on an accessory",
         EITEMTYPE::ACCE,
         EITEMTYPEICON::ACCE1,
         {},
         {0.0, 0.99},
         {10, 10, 10, 10, 10},
         {},
         {},
         nullptr},
    };
    for (const auto& c : cases) {
        Item e = Entry(1001, c.type);
        e.TYPEICON = c.icon;
        e.SPDATAs = c.bits;
        e.STATUSUPs = {Up(VALUTYPE::ATK, 10), Up(VALUTYPE::DEF, 10), Up(VALUTYPE::PSY, 10), Up(VALUTYPE::TEC, 10),
                       Up(VALUTYPE::SPD, 10)};
        RandomSource rng(7);
        // Each call adds one value to the queue. The seed has no influence as long as the script
        // covers all draws.
        for (double u : c.rolls) rng.Script({u});
        // The captured log outlives a case, so without this a rare message from the case before
        // would be found again.
        Debug::ClearCaptured();
        ItemData d;
        FillItemInfo(e, d, 0, true, RareColumn::BEFORE, rng);
        // Checked first because a wrong number of draws explains a mismatch in the values below
        // it.
        EXPECT_EQ(rng.scriptedLeft(), 0u) << c.what << ": every roll drawn, no more";
        std::vector<int> stats;
        for (const auto& s : d.STATUSUPs) stats.push_back(s.VALUE);
        EXPECT_EQ(stats, c.statValues) << c.what;
        std::vector<std::pair<ESPID, int>> cards;
        std::vector<ESPTYPE> types;
        for (const auto& b : d.SPDATAs) {
            cards.emplace_back(b.ESPID, b.COUNT);
            types.push_back(b.ESPTYPE);
        }
        EXPECT_EQ(cards, c.cards) << c.what;
        EXPECT_EQ(types, c.types) << c.what;
        if (c.log)
            EXPECT_TRUE(Debug::CapturedContains(std::string("レアドロップ発生！") + c.log)) << c.what;
        else
            EXPECT_FALSE(Debug::CapturedContains("レアドロップ発生")) << c.what;
        if (c.type != EITEMTYPE::ARMOR_B) {
            int sum = 0;
            for (int v : c.statValues) sum += v;
            // The magnitude is summed after the bonuses: the second case gives 14 + 10 + 12 + 10 +
            // 11 = 57, not the catalogue's 50.
            EXPECT_FLOAT_EQ(d.TOTALMAG, static_cast<float>(sum)) << c.what << ": magnitude of the raised effects";
        }
    }
}

TEST(ItemInfoFill, WithoutTheDropFlagOnlyTheExtraCardDrawIsMade) {
    Item e = Entry(1001, EITEMTYPE::WEAPON);
    // A single quick card would qualify for both the count-up and the dirty roll, so its unchanged
    // state shows that neither was made.
    e.SPDATAs = {Bit(ESPID::SLASH, 1, ESPTYPE::QUICK), Bit(ESPID::GURD, 2)};
    e.STATUSUPs = {Up(VALUTYPE::ATK, 8), Up(VALUTYPE::ATK, 2)};
    RandomSource rng(3);
    rng.Script({0.99, 0.99});
    ItemData d;
    FillItemInfo(e, d, 0, false, RareColumn::HARD, rng);
    // Two values were queued and one is left, so one draw took place even without the drop flag.
    // Its 0.99 adds no card, and the list stays at two.
    EXPECT_EQ(rng.scriptedLeft(), 1u);
    EXPECT_EQ(d.SPDATAs.size(), 2u);
    EXPECT_EQ(d.SPDATAs[0].ESPTYPE, ESPTYPE::QUICK);
    EXPECT_EQ(d.SPDATAs[0].COUNT, 1);
    EXPECT_EQ(d.STATUSUPs[0].VALUE, 8);
    // Both ATK entries count towards the magnitude, 8 + 2.
    EXPECT_FLOAT_EQ(d.TOTALMAG, 10);
}

TEST(ItemInfoFill, TwoEntriesOfOneStatBothGetItsBonusAndAMissingStatLosesIt) {
    Item e = Entry(3001, EITEMTYPE::ACCE);
    e.STATUSUPs = {Up(VALUTYPE::ATK, 1), Up(VALUTYPE::ATK, 1), Up(VALUTYPE::LUK, 1)};
    RandomSource rng(3);
    // 0.9 wins the bonus, the next five values each give 0.99 * 12 = 11, and the final 0.0 is the
    // extra card draw. The bonuses for DEF, PSY, TEC and SPD are drawn although the item has no
    // such entry, so the number of draws does not depend on its effects.
    rng.Script({0.9, 0.99, 0.99, 0.99, 0.99, 0.99, 0.0});  // after the story on HARD: each bonus 11
    ItemData d;
    FillItemInfo(e, d, 0, true, RareColumn::HARD, rng);
    ASSERT_EQ(d.STATUSUPs.size(), 3u);
    // 1 + 11: both ATK entries receive the full bonus, it is not shared between them. LUK is not
    // among the stats that can gain one and stays at 1.
    EXPECT_EQ(d.STATUSUPs[0].VALUE, 12);
    EXPECT_EQ(d.STATUSUPs[1].VALUE, 12);
    EXPECT_EQ(d.STATUSUPs[2].VALUE, 1);
}

// With a seeded source the same drops come out again, and over many drops each rare change shows up.
TEST(ItemInfoFill, ASeedReplaysItsDrops) {
    Item e = Entry(1001, EITEMTYPE::WEAPON);
    e.SPDATAs = {Bit(ESPID::SLASH, 1, ESPTYPE::QUICK), Bit(ESPID::GURD, 2)};
    e.STATUSUPs = {Up(VALUTYPE::ATK, 8)};
    // All 2000 drops share one generator, so a single extra or missing draw would shift every drop
    // after it. That makes the comparison of two runs sensitive to the order of draws.
    auto run = [&](uint32_t seed) {
        RandomSource rng(seed);
        std::vector<ItemData> out(2000);
        for (auto& d : out) FillItemInfo(e, d, 0, true, RareColumn::AFTER, rng);
        return out;
    };
    auto a = run(42), b = run(42);
    int bonus = 0, countUp = 0, dirty = 0, extra = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].STATUSUPs[0].VALUE, b[i].STATUSUPs[0].VALUE);
        EXPECT_EQ(a[i].SPDATAs, b[i].SPDATAs);
        bonus += a[i].STATUSUPs[0].VALUE > 8;
        // The two cards start with 1 + 2 = 3 in total. An extra card goes behind them and is
        // counted by size instead, so the two changes are not mixed up.
        countUp += a[i].SPDATAs[0].COUNT + a[i].SPDATAs[1].COUNT > 3;
        dirty += a[i].SPDATAs[0].ESPTYPE == ESPTYPE::DIRTY;
        extra += a[i].SPDATAs.size() > 2;
        EXPECT_LE(a[i].STATUSUPs[0].VALUE, 8 + 9) << "after the story: bonuses below 10";
    }
    // These hold for seed 42 with the present order and number of draws. Changing either gives
    // other drops, though over 2000 of them each change should still turn up.
    EXPECT_GT(bonus, 0);
    EXPECT_GT(countUp, 0);
    EXPECT_GT(dirty, 0);
    EXPECT_GT(extra, 0);
}

TEST(ItemStack, AmountsGoOntoEveryRecordOfTheId) {
    struct Case {
        const char* what;
        std::vector<ItemData> owned;
        bool stacked;
        std::vector<int> amounts;
    };
    // The amount is added in full to each record with the id, not split: 3 onto 1 and 2 gives 4
    // and 5, while id 6002 keeps its 1. A hidden record with amount 0 counts as a stack and
    // returns with 3. Without a match the result is false and the list is untouched.
    const std::vector<Case> cases = {
        {"no stack yet", {Owned(6002, EITEMTYPE::USE, 1000, 4)}, false, {4}},
        {"a stack grows", {Owned(6001, EITEMTYPE::USE, 1000, 4)}, true, {7}},
        {"a hidden stack shows again", {Owned(6001, EITEMTYPE::USE, 1000, 0)}, true, {3}},
        {"two stacks of one id both grow",
         {Owned(6001, EITEMTYPE::USE, 1000, 1), Owned(6002, EITEMTYPE::USE, 1001, 1),
          Owned(6001, EITEMTYPE::USE, 1002, 2)},
         true,
         {4, 1, 5}},
    };
    // Taken by value because AddToStacks changes the list, and the cases are const.
    for (auto c : cases) {
        EXPECT_EQ(AddToStacks(c.owned, 6001, 3), c.stacked) << c.what;
        std::vector<int> amounts;
        for (const auto& d : c.owned) amounts.push_back(d.AMOUNT);
        EXPECT_EQ(amounts, c.amounts) << c.what;
    }
}

TEST(DirectEquipSlot, PartsAndTheRecordTheyDisplace) {
    CData c;
    using E = MAIN::EquipMenu;
    // The result points into the character itself, so writing through it changes what is worn.
    // That is why addresses are compared here and not the records' contents.
    EXPECT_EQ(DirectEquipSlot(c, E::MW), &c.WEAPON_M);
    EXPECT_EQ(DirectEquipSlot(c, E::SW), &c.WEAPON_S);
    EXPECT_EQ(DirectEquipSlot(c, E::AR1), &c.ARMOR_A);
    EXPECT_EQ(DirectEquipSlot(c, E::AC1), &c.ACCE_1);
    EXPECT_EQ(DirectEquipSlot(c, E::AC2), &c.ACCE_2);
    // Parts without a direct slot give nullptr, which a caller has to test before using the
    // result.
    for (E part : {E::AR2, E::STATUS, E::SB1, E::SB5, E::UT, E::SF, E::UN})
        EXPECT_EQ(DirectEquipSlot(c, part), nullptr) << EnumName(part);

    struct Case {
        EITEMTYPE type;
        int exp;
    };
    // Freeing a record puts EXP back to 100 for gear and drivers, but an ability keeps its 2.
    for (const auto& k : std::vector<Case>{
             {EITEMTYPE::WEAPON, 100}, {EITEMTYPE::ACCE, 100}, {EITEMTYPE::SOULDRIVER, 100}, {EITEMTYPE::SOULABI, 2}}) {
        // Both records are worn by the same character, so freeing by wearer instead of by record
        // would show up in the first one.
        std::vector<ItemData> owned = {Owned(1001, k.type, 1000), Owned(1002, k.type, 1001)};
        for (auto& d : owned) {
            d.EQUIPID = 8;
            d.EXP = 2;
        }
        FreeDisplaced(owned, owned[1]);
        EXPECT_EQ(owned[1].EQUIPID, 0) << EnumName(k.type);
        EXPECT_EQ(owned[1].EXP, k.exp) << EnumName(k.type);
        EXPECT_EQ(owned[0].EQUIPID, 8) << "others stay worn";
        // A slot that held nothing hands over an empty record. It must match no owned record, or
        // equipping into an empty slot would take off something else.
        FreeDisplaced(owned, ItemData{});
        EXPECT_EQ(owned[0].EQUIPID, 8) << "the empty record frees nothing";
    }
}
