#pragma once
// Where a directly equipped item goes, and what happens to the record it replaces.
#include <vector>

#include "battle/records/CData.h"
#include "items/records/ItemData.h"
#include "menu/records/EquipMenu.h"

namespace ITEM {
// The member's slot for a part: MW, SW, AR1, AC1 and AC2; null for every other part (AR2 among them).
ItemData* DirectEquipSlot(CData& c, MAIN::EquipMenu part);

// The list copy of a record taken out of its slot is worn by nobody: EQUIPID 0, and EXP 100 for gear and
// soul drivers. Nothing happens for the empty record (UID 0).
void FreeDisplaced(std::vector<ItemData>& owned, const ItemData& displaced);
}  // namespace ITEM
