// Which owned items a member's battle storage lists, in which order, and whom an item may be used on.
#include "items/rules/BattleItemRules.h"

#include <gtest/gtest.h>

namespace {

using T = ITEM::EITEMTYPE;

ITEM::ItemData Owned(std::int64_t uid, T type, float mag, int amount = 1, bool locked = false) {
    ITEM::ItemData i;
    i.UID = uid;
    i.TYPE = type;
    i.TOTALMAG = mag;
    i.AMOUNT = amount;
    i.LOCK = locked;
    return i;
}

TEST(BattleItemRules, TheListHoldsUsableBattleItemsWeakestFirst) {
    const std::vector<ITEM::ItemData> owned = {
        Owned(1, T::USE_BATTLE, 30),         Owned(2, T::USE, 10),           // a field item
        Owned(3, T::USE_BATTLE, 20),         Owned(4, T::USE_BATTLE, 5, 0),  // used up
        Owned(5, T::USE_BATTLE, 1, 3, true),                                 // locked
        Owned(6, T::USE_BATTLE, 20),                                         // equal key: inventory order
    };
    std::vector<std::int64_t> uids;
    for (const auto* item : BattleItemList(owned)) uids.push_back(item->UID);
    EXPECT_EQ(uids, (std::vector<std::int64_t>{3, 6, 1}));
    EXPECT_TRUE(BattleItemList({}).empty());
}

TEST(BattleItemRules, OnlyTheReviveItemsTakeDownMembers) {
    struct Case {
        int item;
        bool dead, takes;
    };
    const Case cases[] = {{6101, false, true},  {6101, true, false}, {6790, true, true},
                          {6790, false, false}, {6791, true, true},  {6791, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemTakesMember(c.item, c.dead), c.takes) << c.item << (c.dead ? " on a down member" : "");
}

}  // namespace
