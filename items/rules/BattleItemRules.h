#pragma once
// The battle items a member's storage window lists, and the members an item may be used on.
//
//   for (const ITEM::ItemData* item : BattleItemList(record.itemDatas)) ...entry for item->UID...
#include <vector>

#include "items/records/ItemData.h"

// The owned battle items, not locked and not used up, weakest first (TOTALMAG ascending; equal ones keep
// their order in the inventory).
std::vector<const ITEM::ItemData*> BattleItemList(const std::vector<ITEM::ItemData>& owned);

// Whether a member (alive or down) takes the item: the revive items only down members, every other item only
// living ones.
bool ItemTakesMember(int itemID, bool dead);
