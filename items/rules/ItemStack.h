#pragma once
// Stacking a stackable item (USE, USE_BATTLE, OTHER, ENHANCE): the amount goes onto every owned record of
// that id, normally one stack; a hidden stack at AMOUNT 0 shows again. No record is added here.
#include <vector>

#include "items/records/ItemData.h"

namespace ITEM {
// True when a stack of that id was there to take the amount.
bool AddToStacks(std::vector<ItemData>& owned, int ITEMID, int amount);
}  // namespace ITEM
