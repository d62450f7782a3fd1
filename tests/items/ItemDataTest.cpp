// Item records as the rest of the game meets them: entries authored without fields, the stored enumeration values, the
// UID numbering and the reward key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/records/ItemData.h"
#include "items/records/ItemObjects.h"

using namespace ITEM;

// Checks item records from several sides: what a reader fills in when fields are absent, which
// numbers stand for the enumeration values, how new UIDs and reward keys are formed, how sync
// bonuses sort, and whether a written record reads back equal. The tests need no game scene, only
// plain records and JSON. Many expected values are literals because saved data depends on them, so
// a failure may mean existing saves would be read differently.
TEST(ItemRecords, AnEntryAuthoredWithoutFieldsIsTheEmptySlot) {
    ItemData d;
    ASSERT_FALSE(ReadRecord(OrderedJson::object(), d, EnumForm::Name));
    EXPECT_EQ(d.UID, 0);
    EXPECT_TRUE(d.UNIONSWITCH);
    EXPECT_FLOAT_EQ(d.TOTALMAG, 1.0f);
    EXPECT_EQ(d.TYPE, EITEMTYPE::USE);
    EXPECT_EQ(d.EROLL, EROLL::BALANCE);
    EXPECT_EQ(d.equipMenu, MAIN::EquipMenu::MW);
    EXPECT_TRUE(d.SPDATAs.empty());
    EXPECT_TRUE(d.STATUSUPs.empty());
    EXPECT_TRUE(d.WEAKCRUSHs.empty());
    EXPECT_TRUE(d.WEAKELEMENTs.empty());
    EXPECT_TRUE(d.WEAKSTATEs.empty());
    EXPECT_EQ(d.SOULABILITY, SOULABI{});
    EXPECT_TRUE(d.SOULDRIVER.SYNCRATEs.empty() && d.SOULDRIVER.BASEDATAs.empty() && d.SOULDRIVER.SYNCBONUSs.empty());
}

TEST(ItemRecords, NestedEntriesAuthoredWithoutFieldsTakeTheirDefaults) {
    // Each list holds one empty object, which must still produce an element, filled with defaults,
    // and not be skipped.
    Item item;
    ASSERT_FALSE(ReadRecord(OrderedJson::parse(R"({"NAMEs": [{}], "DESCRIPTION_As": [{}], "SPDATAs": [{}],
        "SOULDRIVER": {"SYNCBONUSs": [{}]}})"),
                            item, EnumForm::Name));
    // The size is asserted first because indexing an empty vector is undefined.
    ASSERT_EQ(item.SPDATAs.size(), 1u);
    const SPItemData& sb = item.SPDATAs[0];
    EXPECT_EQ(sb.COUNT, 1);
    EXPECT_EQ(sb.LV, 1);
    EXPECT_EQ(sb.ESPID, ESPID::PUNCH);
    EXPECT_EQ(sb.ENHANCE_SEQ, 0);
    ASSERT_EQ(item.SOULDRIVER.SYNCBONUSs.size(), 1u);
    EXPECT_FALSE(item.SOULDRIVER.SYNCBONUSs[0].ABILITY);
    ASSERT_EQ(item.NAMEs.size(), 1u);
    EXPECT_EQ(item.NAMEs[0].LANG, ELANG::JAPANESE);
    ASSERT_EQ(item.DESCRIPTION_As.size(), 1u);
    EXPECT_EQ(item.DESCRIPTION_As[0].LANG, ELANG::JAPANESE);
    EXPECT_FLOAT_EQ(item.TOTALMAG, 1.0f);
    EXPECT_FALSE(item.CORE_FLG);
    EXPECT_TRUE(item.WEAKSTATEs.empty());

    SOULABI ability;
    ASSERT_FALSE(ReadRecord(OrderedJson::object(), ability, EnumForm::Name));
    // The default kind is ADD, not NO, so a default ability record does not by itself mean that
    // there is no ability.
    EXPECT_EQ(ability.ESOULABITYPE, ESOULABITYPE::ADD);
    EXPECT_TRUE(ability.CHANGE_BEFOREs.empty());
}

// Saves store these numbers; a slip in a table would load every old save wrongly.
TEST(ItemRecords, EnumerationNumbersAreTheStoredOnes) {
    struct Case {
        std::string_view name;
        long long number, expected;
    };
    // An entry slipped into the middle of an enumeration shifts those after it, so values are
    // sampled along each list and not just at its start.
    const std::vector<Case> cases = {
        {"USE", EnumNumber(EITEMTYPE::USE), 0},
        {"SOULDRIVER", EnumNumber(EITEMTYPE::SOULDRIVER), 14},
        {"SHOP", EnumNumber(EITEMTYPE::SHOP), 15},
        {"HPMAX", EnumNumber(VALUTYPE::HPMAX), 1},
        {"ATK", EnumNumber(VALUTYPE::ATK), 10},
        {"SPD", EnumNumber(VALUTYPE::SPD), 14},
        {"ELEMF_ATK", EnumNumber(VALUTYPE::ELEMF_ATK), 20},
        {"ELEMG_ATK", EnumNumber(VALUTYPE::ELEMG_ATK), 24},
        {"ABISLOTMAX", EnumNumber(VALUTYPE::ABISLOTMAX), 44},
        {"ARTSMASTER", EnumNumber(VALUTYPE::ARTSMASTER), 46},
        {"ANTI_POISON", EnumNumber(VALUTYPE::ANTI_POISON), 48},
        {"ANTI_STATUS", EnumNumber(VALUTYPE::ANTI_STATUS), 59},
        {"ANTI_ALT", EnumNumber(VALUTYPE::ANTI_ALT), 63},
        {"SOULBIT1", EnumNumber(EITEMTYPEICON::SOULBIT1), 15},
        {"SOULFUL1", EnumNumber(EITEMTYPEICON::SOULFUL1), 20},
        {"UNION1", EnumNumber(EITEMTYPEICON::UNION1), 29},
        {"UTSUWA", EnumNumber(EITEMTYPEICON::UTSUWA), 38},
        {"USE_POTION1", EnumNumber(EITEMTYPEICON::USE_POTION1), 39},
        {"USE_FOOD1", EnumNumber(EITEMTYPEICON::USE_FOOD1), 43},
        {"USE_DRINK1", EnumNumber(EITEMTYPEICON::USE_DRINK1), 49},
        {"USE_MEDIC1", EnumNumber(EITEMTYPEICON::USE_MEDIC1), 53},
        {"USE_TOOL1", EnumNumber(EITEMTYPEICON::USE_TOOL1), 57},
        {"USE_TOOL4", EnumNumber(EITEMTYPEICON::USE_TOOL4), 60},
        {"ESOULABITYPE NO", EnumNumber(ESOULABITYPE::NO), 11},
        {"PASSIVE_AWAKE_AP", EnumNumber(ESOULABITYPE::PASSIVE_AWAKE_AP), 40},
        {"PASSIVE_AWAKE_SB_BONUS", EnumNumber(ESOULABITYPE::PASSIVE_AWAKE_SB_BONUS), 41},
        {"PLATINUM", EnumNumber(EMATERIALTYPE::PLATINUM), 32},
        {"OVER", EnumNumber(EGRADE::OVER), 12},
        {"OTH1", EnumNumber(EROLL::OTH1), 6},
        {"OTH3", EnumNumber(EROLL::OTH3), 8},
        {"SB5", EnumNumber(MAIN::EquipMenu::SB5), 14},
    };
    for (const auto& c : cases) EXPECT_EQ(c.number, c.expected) << c.name;
    // The sizes catch entries added or dropped after the last number checked above: ANTI_ALT is 63
    // and the table has 64 entries.
    EXPECT_EQ(EnumTraits<VALUTYPE>::Entries().size(), 64u);
    EXPECT_EQ(EnumTraits<EITEMTYPEICON>::Entries().size(), 61u);
    EXPECT_EQ(EnumTraits<ESOULABITYPE>::Entries().size(), 42u);
    EXPECT_EQ(EnumFromName<VALUTYPE>("SYNCRATE"), VALUTYPE::SYNCRATE);
}

TEST(ItemRecords, StackableKindsAndGearAreTheNamedOnes) {
    std::vector<EITEMTYPE> stackable, gear;
    // Walking the whole table means a new kind that counts as stackable or gear fails here until
    // it is listed. The results come in table order, so the expected lists must follow it.
    for (const auto& e : EnumTraits<EITEMTYPE>::Entries()) {
        if (IsStackable(e.value)) stackable.push_back(e.value);
        if (IsGear(e.value)) gear.push_back(e.value);
    }
    EXPECT_EQ(stackable,
              (std::vector<EITEMTYPE>{EITEMTYPE::USE, EITEMTYPE::USE_BATTLE, EITEMTYPE::OTHER, EITEMTYPE::ENHANCE}));
    EXPECT_EQ(gear,
              (std::vector<EITEMTYPE>{EITEMTYPE::WEAPON, EITEMTYPE::ARMOR_A, EITEMTYPE::ARMOR_B, EITEMTYPE::ACCE}));
}

namespace {
// Sets only the fields that the UID cases vary; an amount of 0 stands for a hidden stack.
ItemData Owned(std::int64_t uid, int amount = 1) {
    ItemData d;
    d.UID = uid;
    d.AMOUNT = amount;
    return d;
}
}  // namespace

// The next UID is one above the highest held, but never below 1000: 1007 gives 1008, while 8 or
// 999 gives 1000. Amounts play no part, so a stack of 0 still holds its number.
TEST(ItemUid, NextUidFollowsTheHighestHeldFromOneThousand) {
    struct Case {
        const char* what;
        std::vector<ItemData> items;
        std::int64_t next;
    };
    const std::vector<Case> cases = {
        {"empty inventory", {}, 1000},
        {"only starting sub weapons", {Owned(3), Owned(8)}, 1000},
        {"highest below 1000", {Owned(999)}, 1000},
        {"one made item", {Owned(1000)}, 1001},
        {"gaps below the highest are not filled", {Owned(1000), Owned(1007), Owned(1002)}, 1008},
        {"a hidden stack still counts", {Owned(1000), Owned(1005, 0)}, 1006},
        {"sub weapons beside made items", {Owned(8), Owned(1003)}, 1004},
    };
    for (const auto& c : cases) EXPECT_EQ(NextUID(c.items), c.next) << c.what;
}

// The number comes from the held items alone, with no memory of those given out. Once 1002 is
// removed the highest is 1001, so 1002 is given again.
TEST(ItemUid, RemovingTheHighestFreesItsUid) {
    std::vector<ItemData> items = {Owned(1000), Owned(1001), Owned(1002)};
    items.pop_back();
    EXPECT_EQ(NextUID(items), 1002);
}

// Two items share ITEMID 1001, and the lookup returns the earlier one, at index 1. The results are
// pointers into the vector itself, valid only until it is changed, and null when nothing matches.
TEST(ItemUid, OwnedLookupsTakeTheFirstMatch) {
    std::vector<ItemData> items = {Owned(1000), Owned(1001), Owned(1002)};
    items[0].ITEMID = 6001;
    items[1].ITEMID = 1001;
    items[2].ITEMID = 1001;
    EXPECT_EQ(FindByITEMID(items, 1001), &items[1]);
    EXPECT_EQ(FindByUID(items, 1002), &items[2]);
    EXPECT_EQ(FindByUID(items, 0), nullptr);
    EXPECT_EQ(FindByITEMID(items, 9999), nullptr);
}

// The key is the driver, the rounded threshold in three digits, then the reward: 1594, 20 and 4646
// give 1594 020 4646 without the spaces. Of the halves, 2.5 is the telling case, since rounding to
// even would give 2, whereas 3.5 becomes 4 either way.
TEST(SyncBonus, RewardKeyPadsTheThresholdToThreeDigitsWithoutSeparators) {
    struct Case {
        int driver;
        float rate;
        int reward;
        const char* key;
    };
    const std::vector<Case> cases = {
        {1594, 20.0f, 4646, "15940204646"}, {1594, 5.0f, 6005, "15940056005"},  {3501, 100.0f, 5002, "35011005002"},
        {1594, 0.0f, 4001, "15940004001"},  {1594, 2.5f, 4001, "15940034001"},  // halves go away from zero
        {1594, 3.5f, 4001, "15940044001"},  {1594, 49.6f, 4001, "15940504001"},
    };
    for (const auto& c : cases) EXPECT_EQ(SyncBonusKey(c.driver, c.rate, c.reward), c.key) << c.rate;
}

// Thresholds less than one apart, such as 20.5 and 20.0, count as equal and keep the order they
// were added in, so 20.5 stays ahead of 20.0. Those further apart are put in ascending order. A
// plain comparison of the floats would swap the near pair and change the order of rewards.
TEST(SyncBonus, SortOrdersRewardsByThresholdKeepingNearOnesInPlace) {
    Item driver;
    for (float t : {50.0f, 5.0f, 20.5f, 20.0f, 100.0f}) driver.SOULDRIVER.SYNCBONUSs.push_back({t, nullptr, 0});
    driver.SOULDRIVERSSORT();
    std::vector<float> order;
    for (const auto& b : driver.SOULDRIVER.SYNCBONUSs) order.push_back(b.CON_SYNCRATE);
    EXPECT_EQ(order, (std::vector<float>{5.0f, 20.5f, 20.0f, 50.0f, 100.0f}));
}

// Without a form argument the record is written with enumeration numbers, as saves hold them, so
// AC2 appears as 5. The same default must be used to read it back.
TEST(ItemRecords, SavedRecordReadsBackEqual) {
    ItemData d;
    d.UID = 1234;
    d.ITEMID = 1594;
    d.TYPE = EITEMTYPE::SOULDRIVER;
    d.equipMenu = MAIN::EquipMenu::AC2;
    d.SOULDRIVER.SYNCRATEs.push_back({8, 12.5f});
    d.SOULDRIVER.SYNCBONUSs.push_back({5.0f, nullptr, 50});
    d.STATUSUPs.push_back({VALUTYPE::ATK, 3, 1});
    OrderedJson j = WriteRecord(d);
    EXPECT_EQ(j["equipMenu"], 5);
    EXPECT_TRUE(j["SOULDRIVER"]["SYNCBONUSs"][0]["ABILITY"].is_null());
    ItemData back;
    ASSERT_FALSE(ReadRecord(j, back));
    // Comparing the written forms covers the fields that are written, without naming each one. The
    // nested soul driver is also compared directly as a struct.
    EXPECT_EQ(WriteRecord(back), j);
    EXPECT_EQ(back.SOULDRIVER, d.SOULDRIVER);
}
