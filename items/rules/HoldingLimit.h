#pragma once
// Whether one more of a catalogue entry may be carried. The factory never refuses; callers that must respect
// a limit ask first. With the default limits a stack is full at 99 (999 for key items), carried gear at 200
// and unlearned arts at 99.
#include <vector>

#include "items/records/Item.h"
#include "items/records/ItemData.h"

namespace ITEM {
// The four limits of the item object; a scene may set others.
struct HoldingLimits {
    int CMAXITEM = 100;  // one stack of USE, USE_BATTLE or ENHANCE
    int CMAXGEAR = 201;  // carried gear (the box and starting sub weapons not counted)
    int CMAXIMP = 1000;  // one stack of OTHER
    int CMAXBOOK = 100;  // unlearned arts
};

bool IsAtHoldingLimit(const Item& chkitem, const std::vector<ItemData>& owned, const HoldingLimits& limits);
}  // namespace ITEM
