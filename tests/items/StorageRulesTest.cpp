// The item screen's rules over plain records: what each tab lists and in what order, the shop's sale prices,
// the gear counts, the gear-box moves and what may be thrown away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/rules/DiscardRule.h"
#include "items/rules/GearBoxMove.h"
#include "items/rules/ListButtonCycle.h"
#include "items/rules/StorageListing.h"

using namespace ITEM;

namespace {

// ITEMID follows from the UID, 1003 giving 1003 but 8 giving 1008, so a rule that singles out UID
// 8 is not seeing an item id of 8. EXP is 100, above the positions 0 to 3 that Worn stores in the
// same field.
ItemData Owned(std::int64_t uid, EITEMTYPE type, float mag = 1, int amount = 1) {
    ItemData d;
    d.UID = uid;
    d.ITEMID = 1000 + static_cast<int>(uid % 1000);
    d.TYPE = type;
    d.TOTALMAG = mag;
    d.AMOUNT = amount;
    d.EXP = 100;
    return d;
}

// For worn gear EXP holds the wearer's place in the party, not experience, and a non-zero EQUIPID
// marks the piece as worn. The listing test relies on both.
ItemData Worn(std::int64_t uid, int position, MAIN::EquipMenu slot, float mag) {
    ItemData d = Owned(uid, EITEMTYPE::WEAPON, mag);
    d.EQUIPID = 8;
    d.EXP = position;
    d.equipMenu = slot;
    return d;
}

// Reduces a listing to its UIDs, so that order and content are compared in one step. The listing
// holds pointers, not copies, so the tests keep the owned items in a named vector while reading
// it.
std::vector<std::int64_t> Uids(const std::vector<const ItemData*>& listed) {
    std::vector<std::int64_t> out;
    for (const ItemData* d : listed) out.push_back(d->UID);
    return out;
}

TEST(StorageListing, GearComesByWearerThenSlotThenStrongestFirst) {
    using M = MAIN::EquipMenu;
    std::vector<ItemData> owned = {
        Owned(1001, EITEMTYPE::WEAPON, 5),  // unworn, weak
        Worn(1002, 1, M::MW, 3),            // the second member's
        Owned(1003, EITEMTYPE::WEAPON, 9),  // unworn, strong
        Worn(1004, 0, M::SW, 7),            // the first member's sub weapon
        Worn(1005, 0, M::MW, 2),            // the first member's main weapon
        Worn(1006, 3, M::MW, 8),            // the reserve member's
        Owned(1007, EITEMTYPE::WEAPON, 9),  // as strong as 1003: keeps its place after it
        Owned(8, EITEMTYPE::WEAPON, 99),    // a starting sub weapon: never listed
        Owned(1009, EITEMTYPE::ARMOR_A, 9),
    };
    // Wearer outranks slot and slot outranks strength: 1005 with strength 2 precedes 1004 with 7
    // because it is the main weapon, and 1002 with 3 precedes 1006 with 8 because its wearer comes
    // first. Unworn gear follows, 9, 9, 5.
    EXPECT_EQ(Uids(StorageListed(owned, {.list = EITEMTYPE::WEAPON})),
              (std::vector<std::int64_t>{1005, 1004, 1002, 1006, 1003, 1007, 1001}));
}

TEST(StorageListing, EachTabListsItsKindsWeakestFirst) {
    // The index is one less than the UID, so owned[5] below is UID 6. Among the consumables 2 and
    // 11 tie at strength 1 and keep their order, 1 follows with 3, and 3 drops out with an amount
    // of 0.
    std::vector<ItemData> owned = {
        Owned(1, EITEMTYPE::USE, 3),        Owned(2, EITEMTYPE::USE_BATTLE, 1), Owned(3, EITEMTYPE::USE, 2, 0),
        Owned(4, EITEMTYPE::OTHER, 1),      Owned(5, EITEMTYPE::UNION, 2),      Owned(6, EITEMTYPE::UNION, 1),
        Owned(7, EITEMTYPE::ENHANCE, 1),    Owned(8, EITEMTYPE::ENHANCE, 2),    Owned(9, EITEMTYPE::ENHANCE, 3),
        Owned(10, EITEMTYPE::SOULFUL, 0.5), Owned(11, EITEMTYPE::USE, 1),
    };
    // A non-zero LEARNINGID takes UID 6 off the arts tab, which would otherwise list it before 5
    // as the weaker one.
    owned[5].LEARNINGID = 8;  // arts someone learned
    // The lock and the id 6950 matter to the enhancement chooser alone: the plain tab lists 7, 8
    // and 9, the chooser just 7.
    owned[7].LOCK = true;     // a locked enhance item
    owned[8].ITEMID = 6950;   // the enhance item that does nothing
    struct Case {
        const char* what;
        // Fields a row does not name keep their defaults, so each row shows just the switches it
        // depends on.
        StorageQuery q;
        std::vector<std::int64_t> uids;
    } cases[] = {
        {"consumables and battle items; the empty stack hidden", {.list = EITEMTYPE::USE}, {2, 11, 1}},
        {"key items", {.list = EITEMTYPE::OTHER}, {4}},
        {"arts nobody learned", {.list = EITEMTYPE::UNION}, {5}},
        {"the enhance-item tab lists locked ones and 6950", {.list = EITEMTYPE::ENHANCE}, {7, 8, 9}},
        {"the enhancement chooser does not", {.list = EITEMTYPE::ENHANCE, .enhanceChooser = true}, {7}},
        {"abilities have no field tab", {.list = EITEMTYPE::SOULFUL}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Uids(StorageListed(owned, c.q)), c.uids);
    }
}

TEST(StorageListing, TheSellTabAndTheGearBoxSplitTheGear) {
    std::vector<ItemData> owned = {Owned(1001, EITEMTYPE::WEAPON), Owned(1002, EITEMTYPE::WEAPON),
                                   Owned(1003, EITEMTYPE::WEAPON), Owned(1004, EITEMTYPE::WEAPON)};
    // Each piece gets one state, leaving 1001 plain, so a missing UID points at the rule that
    // removed it. Strengths are equal, and the expected order is that of the vector.
    owned[1].LOCK = true;
    owned[2].EQUIPID = 8;
    // This role marks a piece as lying in the gear box. It moves 1004 from the carried lists to
    // the out tab, while the worn 1003 stays on the in tab even though CheckInBox turns worn
    // pieces down.
    owned[3].EROLL = EROLL::OTH1;  // in the box
    struct Case {
        const char* what;
        StorageQuery q;
        std::vector<std::int64_t> uids;
    } cases[] = {
        {"the item screen lists all carried gear", {.list = EITEMTYPE::WEAPON}, {1001, 1002, 1003}},
        {"the sell tab: nothing locked, worn or boxed", {.list = EITEMTYPE::WEAPON, .sellTab = true}, {1001}},
        {"the box's out tab: the boxed gear", {.list = EITEMTYPE::WEAPON, .box = true, .boxOut = true}, {1004}},
        {"the box's in tab: carried gear, worn included", {.list = EITEMTYPE::WEAPON, .box = true}, {1001, 1002, 1003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Uids(StorageListed(owned, c.q)), c.uids);
    }
}

// 6802 and 6811 sell for 250 and 6950 for 300 whatever their SELC of 40, 1 or 0. Their neighbours
// 6801 and 6812 come out at their SELC of 40, as does the ordinary 1001 at 75.
TEST(StorageListing, TheShopPaysFixedPricesForTheEnhanceCores) {
    struct Case {
        int itemId, selc, price;
    } cases[] = {{6801, 40, 40}, {6802, 40, 250}, {6811, 1, 250}, {6812, 40, 40}, {6950, 0, 300}, {1001, 75, 75}};
    for (const Case& c : cases) {
        ItemData d = Owned(1, EITEMTYPE::ENHANCE);
        // Replaces the id that Owned derived from the UID, since the price depends on it.
        d.ITEMID = c.itemId;
        d.SELC = c.selc;
        EXPECT_EQ(StorageSellPrice(d), c.price) << c.itemId;
    }
}

TEST(StorageListing, GearCountsLeaveOutSecondArmourAndStartingWeapons) {
    std::vector<ItemData> owned = {Owned(1001, EITEMTYPE::WEAPON),   Owned(1002, EITEMTYPE::ARMOR_A),
                                   Owned(1003, EITEMTYPE::ACCE),     Owned(1004, EITEMTYPE::ARMOR_B),
                                   Owned(8, EITEMTYPE::WEAPON),      Owned(1006, EITEMTYPE::WEAPON),
                                   Owned(1007, EITEMTYPE::USE, 1, 5)};
    // Index 5 is UID 1006, the one boxed piece.
    owned[5].EROLL = EROLL::OTH1;
    // Counts 1001, 1002 and 1003. ARMOR_B, the weapon with UID 8, the boxed piece and the
    // consumable stack are left out; with true the boxed 1006 alone counts.
    EXPECT_EQ(GearCount(owned, false), 3);
    EXPECT_EQ(GearCount(owned, true), 1);
}

// Builds the carried pieces first and the boxed ones after them. UIDs start at 1000, clear of the
// starting weapon's 8, so each piece counts towards its side.
std::vector<ItemData> Gear(int carried, int boxed) {
    std::vector<ItemData> owned;
    for (int i = 0; i < carried + boxed; ++i) {
        owned.push_back(Owned(1000 + i, EITEMTYPE::WEAPON));
        if (i >= carried) owned.back().EROLL = EROLL::OTH1;
    }
    return owned;
}

// With a limit of 101 a side takes another piece while it holds 99, ending at 100, and refuses at
// 100, because 101 would no longer be below the limit. The side checked is the one receiving the
// piece.
TEST(GearBoxMove, BothSidesHoldFewerThanTheGearLimit) {
    ItemData free = Owned(5000, EITEMTYPE::WEAPON), worn = free;
    worn.EQUIPID = 8;
    struct Case {
        const char* what;
        // The moves are worked out while the table is built, so the loop just compares two
        // results.
        BoxMove m, expected;
    } cases[] = {
        {"out with limit - 2 carried", CheckOutBox(Gear(99, 1), 101), BoxMove::Moved},
        {"out with limit - 1 carried", CheckOutBox(Gear(100, 1), 101), BoxMove::CarryFull},
        {"in, room in the box", CheckInBox(free, Gear(1, 99), 101), BoxMove::Moved},
        {"in, the box full", CheckInBox(free, Gear(1, 100), 101), BoxMove::BoxFull},
        {"a worn piece", CheckInBox(worn, Gear(1, 0), 101), BoxMove::Worn},
        {"a worn piece to a full box hears the box is full", CheckInBox(worn, Gear(1, 100), 101), BoxMove::BoxFull},
    };
    for (const Case& c : cases) EXPECT_EQ(c.m, c.expected) << c.what;
}

TEST(DiscardRule, LockedWornAndKeyItemsStay) {
    ItemData potion = Owned(1, EITEMTYPE::USE, 1, 3);
    // The copy is taken before LOCK is set, so the potion itself stays free to throw away.
    ItemData locked = potion, worn = Owned(1001, EITEMTYPE::WEAPON), key = Owned(2, EITEMTYPE::OTHER);
    locked.LOCK = true;
    worn.EQUIPID = 8;
    // Rules the lock out as the reason, so the refusal can come from wearing alone.
    worn.LOCK = false;
    // Copied after EQUIPID is set, so both reasons apply and the expected text shows which is
    // checked first.
    ItemData lockedWorn = worn;
    lockedWorn.LOCK = true;
    struct Case {
        const char* what;
        // A reference to the locals above, which therefore need their final state before the table
        // is read.
        const ItemData& item;
        bool ask;
        // Empty where the player is asked to confirm; otherwise the message that explains why the
        // item stays.
        std::string refusal;
    } cases[] = {
        {"a stack", potion, true, ""},
        {"locked", locked, false, "このアイテムはロックされています"},
        {"worn", worn, false, "このアイテムはそうびされています"},
        {"locked says so before worn", lockedWorn, false, "このアイテムはロックされています"},
        {"a key item", key, false, "このアイテムはすてられません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardVerdict v = CheckDiscard(c.item);
        EXPECT_EQ(v.ask, c.ask);
        EXPECT_EQ(v.refusal, c.refusal);
    }
}

}  // namespace

namespace {

TEST(ListButtonCycle, TheEquipmentSortKeyAlternatesAndOthersStopAtNew) {
    using K = CSO::ESORTKEY;
    // The second list starts at GRADE because GET is where it comes to rest; started there, it
    // would show no step at all.
    std::vector<K> equip{K::GET}, other{K::GRADE};
    for (int i = 0; i < 3; ++i) {
        // The flag says whether the list is the equipment one: with true GET and GRADE swap on
        // each press, with false GRADE goes to GET and GET stays.
        equip.push_back(CSO::NextSortKey(equip.back(), true));
        other.push_back(CSO::NextSortKey(other.back(), false));
    }
    EXPECT_EQ(equip, (std::vector<K>{K::GET, K::GRADE, K::GET, K::GRADE}));
    EXPECT_EQ(other, (std::vector<K>{K::GRADE, K::GET, K::GET, K::GET}));
    EXPECT_STREQ(CSO::SortKeyWord(K::GET), "NEW");
}

TEST(ListButtonCycle, CategoriesGoRoundFromWeaponToMaterial) {
    using C = CSO::ECATEGORY;
    C c = C::WEAPON;
    std::vector<std::string> words;
    // The word is read before the category advances, so the first is WEAPON. Six readings over
    // five categories make the last one show the way round from MATERIAL to WEAPON.
    for (int i = 0; i < 6; ++i, c = CSO::NextCategory(c)) words.push_back(CSO::CategoryWord(c));
    EXPECT_EQ(words, (std::vector<std::string>{"WEAPON", "ARMOR", "ACCESSORY", "USE", "MATERIAL", "WEAPON"}));
}

}  // namespace
