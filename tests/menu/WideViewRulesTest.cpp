// The wide view's list rules on plain records: which owned items a slot lists, the sort values, the list
// order, the ability-slot gauge and the arts/ability conversion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "items/records/ItemObjects.h"
#include "items/rules/EntrySortValue.h"
#include "menu/rules/AbilitySlots.h"
#include "menu/rules/ArtsConversion.h"
#include "menu/rules/WideViewListing.h"

using T = ITEM::EITEMTYPE;
using M = MAIN::EquipMenu;
using A = ITEM::ESOULABITYPE;

namespace {
// The defaults, UID 1500 and amount 1, make an item that its own slot lists, so a case that
// changes one of them shows that value alone turning the item away. ITEMID 1001 is also the id of
// the catalogue entry that the category test looks up.
ITEM::ItemData Owned(T type, std::int64_t uid = 1500, int amount = 1) {
    ITEM::ItemData d;
    d.UID = uid;
    d.ITEMID = 1001;
    d.TYPE = type;
    d.AMOUNT = amount;
    return d;
}

// The bits decide the category of arts: 2 goes under A, 3 under B and 4 under C. The UID stays at
// Owned's 1500, which the sort test counts on for its ability value 76001500.
ITEM::ItemData Learned(T type, int learner, A kind = A::ADD, int bits = 2) {
    ITEM::ItemData d = Owned(type);
    d.LEARNINGID = learner;
    d.SOULABILITY.ESOULABITYPE = kind;
    d.SOULUNION_TOTALSB = bits;
    return d;
}
}  // namespace

TEST(WideViewListing, ASlotListsOnlyOwnedItemsOfItsTypesOutsideTheBox) {
    ITEM::ItemData boxed = Owned(T::WEAPON);
    // Only the roll differs from the plain weapon that M::MW lists, so the roll must be what keeps
    // this one out.
    boxed.EROLL = ITEM::EROLL::OTH1;
    struct Case {
        const char* what;
        ITEM::ItemData item;
        M menu;
        bool listed;
    };
    const std::vector<Case> cases = {
        {"a weapon in the main weapon list", Owned(T::WEAPON), M::MW, true},
        {"and in the sub weapon list", Owned(T::WEAPON), M::SW, true},
        {"a weapon is no armour", Owned(T::WEAPON), M::AR1, false},
        {"first armour kind in the second slot", Owned(T::ARMOR_A), M::AR2, true},
        {"second armour kind in the first slot", Owned(T::ARMOR_B), M::AR1, true},
        {"an accessory is no soul driver", Owned(T::ACCE), M::AC2, false},
        {"a soul driver", Owned(T::SOULDRIVER), M::AC2, true},
        {"a soul bit in a core slot", Owned(T::SOULBIT), M::SB3, true},
        {"a vessel", Owned(T::UTSUWA), M::UT, true},
        {"a soul-flow ability", Owned(T::SOULABI), M::SB5, true},
        {"the status slot lists nothing", Owned(T::SOULBIT), M::STATUS, false},
        {"default equipment", Owned(T::WEAPON, 8), M::SW, false},
        {"UID 999", Owned(T::WEAPON, 999), M::MW, false},
        {"used up", Owned(T::WEAPON, 1500, 0), M::MW, false},
        {"in the gear box", boxed, M::MW, false},
    };
    for (const Case& c : cases) {
        // Just the slot is set. The filter's initial category must therefore let every type of the
        // slot through, and weapons must be listed without a catalogue to look their kind up in.
        WideView::ListFilter f;
        f.menu = c.menu;
        EXPECT_EQ(WideView::Listed(c.item, f), c.listed) << c.what;
    }
}

TEST(WideViewListing, CategoriesKeepWeaponTypesAbilityKindsAndArtsSizes) {
    // The weapon kind sits on the catalogue entry and is tied to the owned item by ITEMID 1001.
    // Icon 3 has to be found under category 2 and not under category 1; without this entry the
    // weapon cases would have no kind to go by.
    ITEM::Item spear;
    spear.ITEMID = 1001;
    spear.TYPEICON = static_cast<ITEM::EITEMTYPEICON>(3);  // category B
    ITEM::ItemObjects catalogue;
    catalogue.ALLITEMs.push_back(std::make_shared<ITEM::ItemMonoObject>(ITEM::ItemMonoObject{spear}));
    struct Case {
        const char* what;
        ITEM::ItemData item;
        M menu;
        int category;
        bool altanation;
        bool listed;
    };
    const std::vector<Case> cases = {
        {"weapon type 3 under all", Owned(T::WEAPON), M::MW, 0, false, true},
        {"weapon type 3 under B", Owned(T::WEAPON), M::MW, 2, false, true},
        {"weapon type 3 not under A", Owned(T::WEAPON), M::SW, 1, false, false},
        {"another member's ability", Learned(T::SOULFUL, 3), M::SF, 0, false, false},
        {"an active ability under A", Learned(T::SOULFUL, 8, A::ADD), M::SF, 1, false, true},
        {"an active ability not under B", Learned(T::SOULFUL, 8, A::ADD), M::SF, 2, false, false},
        {"a passive ability under B", Learned(T::SOULFUL, 8, A::PASSIVE_AWAKE_AP), M::SF, 2, false, true},
        {"the alternate form before its cut", Learned(T::SOULFUL, 8, A::ALTANATE), M::SF, 0, false, false},
        {"the alternate form after its cut", Learned(T::SOULFUL, 8, A::ALTANATE), M::SF, 0, true, true},
        {"arts of 2 under A", Learned(T::UNION, 8, A::NO, 2), M::UN, 1, false, true},
        {"arts of 3 not under A", Learned(T::UNION, 8, A::NO, 3), M::UN, 1, false, false},
        {"arts of 3 under B", Learned(T::UNION, 8, A::NO, 3), M::UN, 2, false, true},
        {"arts of 4 under C", Learned(T::UNION, 8, A::NO, 4), M::UN, 3, false, true},
        {"arts of 2 not under C", Learned(T::UNION, 8, A::NO, 2), M::UN, 3, false, false},
    };
    for (const Case& c : cases) {
        WideView::ListFilter f;
        f.menu = c.menu;
        f.category = c.category;
        // Learned items belong to the member in LEARNINGID: the ability learned by 3 is refused
        // for member 8 even under category 0, which otherwise takes every kind except an alternate
        // form before its cut.
        f.memberId = 8;
        f.altanationCleared = c.altanation;
        f.catalogue = &catalogue;
        EXPECT_EQ(WideView::Listed(c.item, f), c.listed) << c.what;
    }
}

TEST(WideViewListing, TheEntryBeforeTheItemsFollowsTheSlot) {
    using L = WideView::LeadEntry;
    EXPECT_EQ(WideView::EntryBeforeItems(M::SW), L::DefaultSubWeapon);
    for (M m : {M::MW, M::AR1, M::AR2, M::AC1, M::SB1, M::SB4}) EXPECT_EQ(WideView::EntryBeforeItems(m), L::Remove);
    // These slots have no entry in front, so their first row is already an item. SB5 stands apart
    // from SB1 to SB4 because it lists abilities, not soul bits, just as AC2 lists soul drivers
    // and not accessories.
    for (M m : {M::AC2, M::SF, M::UN, M::UT, M::SB5}) EXPECT_EQ(WideView::EntryBeforeItems(m), L::None);
}

TEST(EntrySortValue, NewestByUidGradeByMagnitudeArtsByLevelAbilitiesByKind) {
    ITEM::ItemData gear = Owned(T::WEAPON, 1234);
    gear.TOTALMAG = 57.9f;
    ITEM::ItemData arts = Owned(T::UNION, 1300);
    arts.TOTALMAG = 12.5f;
    arts.LV = 3;
    ITEM::ItemData ability = Learned(T::SOULFUL, 8, A::PASSIVE);  // kind 24
    ability.TOTALMAG = 2;
    using K = CSO::ESORTKEY;
    EXPECT_EQ(ITEM::EntrySortValue(gear, K::GET), 1234);
    EXPECT_EQ(ITEM::EntrySortValue(gear, K::GRADE), 57) << "the whole part";
    // Level 3 adds 300000 and the magnitude 12.5 adds its whole part 12, so arts of a higher level
    // come out above lower ones unless a magnitude reaches 100000.
    EXPECT_EQ(ITEM::EntrySortValue(arts, K::GRADE), 300012);
    EXPECT_EQ(ITEM::EntrySortValue(arts, K::GET), 1300) << "the level counts only for the grade";
    // The kind's share, 76000000, stands in both sort values. The grade adds the magnitude 2 and
    // the newest order adds UID 1500, so abilities stay grouped by kind whichever key is chosen.
    EXPECT_EQ(ITEM::EntrySortValue(ability, K::GRADE), 76000002);
    EXPECT_EQ(ITEM::EntrySortValue(ability, K::GET), 76001500);
}

TEST(WideViewListOrder, GearGoesByWearerThenSortValueWithTheRemoveEntryAsPositionZero) {
    // The remove entry (value 0, mark 0) first, then the lead's items, the second member's, unworn last.
    const std::vector<WideView::EntryKeys> keys = {
        {0, false, 0, 0},       // remove
        {0, false, 1500, 100},  // unworn
        {8, false, 1400, 0},    // the lead's
        {3, false, 1600, 1},    // the second member's
        {0, false, 1700, 100},  // unworn, newer
        {8, false, -5, 0},      // the lead's, below the remove entry's value
    };
    // The mark, the last field, is compared first and the value only within one mark. Mark 0 gives
    // -5, 0, 1400 (entries 5, 0, 2), mark 1 gives entry 3, and mark 100 gives 1500, 1700 (entries
    // 1, 4). Descending turns round the values but not the marks, so unworn gear stays last both
    // ways.
    EXPECT_EQ(WideView::ListOrder(keys, M::MW, true), (std::vector<std::size_t>{5, 0, 2, 3, 1, 4}));
    EXPECT_EQ(WideView::ListOrder(keys, M::MW, false), (std::vector<std::size_t>{2, 0, 5, 3, 4, 1}))
        << "descending, the remove entry follows the lead's items above 0";
}

TEST(WideViewListOrder, LearnedListsPutTheWornAndSwitchedOnFirst) {
    const std::vector<WideView::EntryKeys> keys = {
        {0, false, 10, 0}, {0, true, 5, 0}, {8, false, 1, 0}, {0, true, 7, 0}, {0, false, 10, 0},
    };
    EXPECT_EQ(WideView::ListOrder(keys, M::SF, true), (std::vector<std::size_t>{2, 1, 3, 0, 4}));
    // The descending run shows three groups, not two. Worn entry 2 leads with value 1, though 7
    // and 5 are higher; then come the switched-on 3 and 1, then the rest. Entries 0 and 4 both
    // hold 10 and keep their given order, so the sort has to be stable.
    EXPECT_EQ(WideView::ListOrder(keys, M::UN, false), (std::vector<std::size_t>{2, 3, 1, 0, 4})) << "ties stay";
    EXPECT_EQ(WideView::ListOrder(keys, M::SB5, false), WideView::ListOrder(keys, M::UN, false));
}

TEST(AbilitySlots, SwitchedOnAbilitiesOfTheLearnerCount) {
    std::vector<ITEM::ItemData> owned;
    for (auto [slots, learner, on] : {std::tuple{1, 8, true}, {3, 8, true}, {2, 8, false}, {5, 3, true}}) {
        ITEM::ItemData d = Learned(T::SOULFUL, learner);
        d.SOULABILITY.SLOT = slots;
        d.UNIONSWITCH = on;
        owned.push_back(d);
    }
    ITEM::ItemData arts = Learned(T::UNION, 8);
    arts.SOULABILITY.SLOT = 9;  // arts take no ability slots
    owned.push_back(arts);
    // 1 + 3 = 4: the 2 is switched off, the 5 belongs to learner 3, and the 9 sits on arts.
    EXPECT_EQ(WideView::UsedAbilitySlots(owned, 8), 4);
    EXPECT_EQ(WideView::SlotGauge(WideView::UsedAbilitySlots(owned, 8), 6), "4/6");
    // Only the arts entry counts here, although two of member 8's abilities are switched on as
    // well.
    EXPECT_EQ(WideView::ArtsOn(owned, 8), 1);
    EXPECT_EQ(WideView::ArtsOn(owned, 3), 0);
}

TEST(ArtsConversion, ArtsBecomeAPassiveAbilityThreeLevelsLower) {
    struct Case {
        int before, after, exp;
    };
    for (const Case& c :
         std::vector<Case>{{4, 1, 0}, {5, 2, 3}, {6, 3, 10}, {7, 4, 20}, {8, 5, 40}, {9, 6, 90}, {10, 7, 160}}) {
        ITEM::ItemData arts = Learned(T::UNION, 8, A::NO, 3);
        arts.LV = c.before;
        // The counts 2 and 1 are what the ability's slot cost is built from, on top of a base of
        // 1.
        arts.SOULUNION.FromSPIDs = {{ESPID::PUNCH, 2}, {ESPID::KICK, 1}};
        arts.SOULUNION.ToSPID = ESPID::FLAMEBLOW;
        // Two entries are there beforehand, so the size of 1 checked below proves that the
        // conversion replaces the list and does not append to it.
        arts.SPDATAs = {{}, {}};
        WideView::ChangeArtsToAbi(arts);
        EXPECT_EQ(arts.TYPE, T::SOULFUL);
        EXPECT_EQ(arts.SOULABILITY.ESOULABITYPE, A::PASSIVE_AWAKE);
        EXPECT_EQ(arts.SOULABILITY.SLOT, 4) << "1 + 2 + 1";
        // This count marks an ability as converted arts. OffersConversion accepts such an ability
        // for the way back, and ChangeAbiToArts sets the count to 0 again.
        EXPECT_EQ(arts.ENHANCECOUNT, 1);
        EXPECT_EQ(arts.LV, c.after) << c.before;
        EXPECT_EQ(arts.EXP, c.exp) << c.before;
        // ASSERT leaves the test at once on a wrong size, so the index 0 below is never read from
        // an empty list.
        ASSERT_EQ(arts.SPDATAs.size(), 1u);
        EXPECT_EQ(arts.SPDATAs[0].ESPID, ESPID::FLAMEBLOW);
        EXPECT_EQ(arts.SPDATAs[0].LV, c.after);
        EXPECT_EQ(arts.SPDATAs[0].COUNT, 1);
        EXPECT_FALSE(arts.UNIONSWITCH);
    }
    // The argument is the arts level before the conversion, not the ability's new one: level 6
    // becomes 3 with 10 EXP, yet 3 passed here gives 0. Levels on either side of 4 to 10 earn
    // nothing.
    EXPECT_EQ(WideView::ConvertedAbilityExp(3), 0);
    EXPECT_EQ(WideView::ConvertedAbilityExp(11), 0);
}

TEST(ArtsConversion, BackToArtsKeepsTheLevelAndSwitchesOnWhenTheLimitAllows) {
    for (bool allowed : {true, false}) {
        ITEM::ItemData arts = Learned(T::UNION, 8, A::NO, 3);
        arts.LV = 10;
        arts.SOULUNION.FromSPIDs = {{ESPID::PUNCH, 2}, {ESPID::KICK, 1}};
        WideView::ChangeArtsToAbi(arts);
        // The first conversion left the switch off. Turning it on by hand lets the disallowed
        // round show that converting back clears it, and does not merely leave it alone.
        arts.UNIONSWITCH = true;
        WideView::ChangeAbiToArts(arts, allowed);
        EXPECT_EQ(arts.TYPE, T::UNION);
        EXPECT_EQ(arts.SOULABILITY.ESOULABITYPE, A::NO);
        EXPECT_EQ(arts.SOULABILITY.SLOT, 0);
        EXPECT_EQ(arts.ENHANCECOUNT, 0);
        // Level 10 became 7 on the way to an ability and stays 7 on the way back, with the 160 EXP
        // of that first step, so a round trip costs three levels.
        EXPECT_EQ(arts.LV, 7);
        EXPECT_EQ(arts.EXP, 160);
        EXPECT_TRUE(arts.SPDATAs.empty());
        EXPECT_EQ(arts.UNIONSWITCH, allowed);
    }
}

TEST(ArtsConversion, OfferedForHighArtsAndConvertedAbilitiesHeldOnce) {
    ITEM::ItemData arts = Learned(T::UNION, 8);
    arts.LV = 4;
    ITEM::ItemData low = arts;
    // Level 4 is the lowest that still leaves level 1 after losing three; 3 would end at 0 and is
    // refused.
    low.LV = 3;
    ITEM::ItemData converted = Learned(T::SOULFUL, 8);
    converted.ENHANCECOUNT = 1;
    converted.ITEMID = 2002;
    ITEM::ItemData plain = Learned(T::SOULFUL, 8);
    plain.ITEMID = 2003;
    // All three share UID 1500, and arts and converted are still offered, so a second copy is not
    // recognised by UID. The separate ITEMIDs keep them distinct.
    const std::vector<ITEM::ItemData> owned = {arts, converted, plain};
    EXPECT_TRUE(WideView::OffersConversion(owned, arts));
    EXPECT_TRUE(WideView::OffersConversion(owned, converted));
    EXPECT_FALSE(WideView::OffersConversion(owned, plain));
    EXPECT_FALSE(WideView::OffersConversion({low}, low));
    EXPECT_FALSE(WideView::OffersConversion({arts, arts}, arts)) << "a second copy of the same arts";
}
