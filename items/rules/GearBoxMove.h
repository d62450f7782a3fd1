#pragma once
// Whether a piece of gear may go into the gear box or come out of it. The box and the carried gear each hold
// fewer than the factory's gear limit (CMAXGEAR): a move that would reach it is refused. A full box refuses
// before the worn test, so a worn piece offered to a full box hears that the box is full.
#include <vector>

#include "items/records/ItemData.h"

namespace ITEM {

enum class BoxMove { Moved, Worn, BoxFull, CarryFull };

BoxMove CheckInBox(const ItemData& item, const std::vector<ItemData>& owned, int CMAXGEAR);
BoxMove CheckOutBox(const std::vector<ItemData>& owned, int CMAXGEAR);

// The refusal's words (to be looked up); empty for Moved.
const char* BoxMoveRefusal(BoxMove m);

}  // namespace ITEM
