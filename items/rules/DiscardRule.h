#pragma once
// Whether the item screen may throw an item away: locked, worn and key items (OTHER) are refused, each with
// its own words (to be looked up); anything else is asked about first.
#include <string>

#include "items/records/ItemData.h"

namespace ITEM {

struct DiscardVerdict {
    bool ask = false;  // ask "[@A]をすてますか？"; else refuse with `refusal`
    const char* refusal = "";
};

DiscardVerdict CheckDiscard(const ItemData& item);

}  // namespace ITEM
