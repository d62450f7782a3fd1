#pragma once
// A gear's enhancement slots 1 to ENHANCEMAX: a slot holds the effects whose ENHANCE_SEQ is its number.
// Filling appends one effect marked with the slot; emptying removes the slot's effects, moves the slots
// above it down by one and names the enhance item that comes back.
#include "items/records/ItemData.h"

namespace ITEM {
bool SlotFilled(const ItemData& gear, int seq);
// The lowest empty slot, 0 when every slot is filled.
int FirstEmptySlot(const ItemData& gear);

void FillSlot(ItemData& gear, int seq, StatusUP up);
void FillSlot(ItemData& gear, int seq, SPItemData bit);

// Empties slot `seq`; the catalogue id of the enhance item given back (0 for none): status-ups first, then
// soul bits, the last match counting.
int ClearSlot(ItemData& gear, int seq);

// The enhance item a status-up or a soul bit came from; 0 when no item gives it.
int RefundItem(const StatusUP& up);
int RefundItem(const SPItemData& bit);
}  // namespace ITEM
