#pragma once
// Turning arts of level 4 or more into a passive ability that loads the arts' result at a battle's start,
// and such an ability back into arts. The item keeps its UID and catalogue id both ways.
#include "items/records/ItemData.h"

namespace WideView {
// The use count an ability converted from arts of level `before` starts with (0 outside 4 to 10).
int ConvertedAbilityExp(int before);

// The arts become a switched-off passive ability three levels lower, using 1 + its soul bits' count of
// slots and carrying one soul bit: the arts' result at the new level.
void ChangeArtsToAbi(ITEM::ItemData& arts);

// The ability becomes arts again, switched on when `mayWearMore` (the arts limit allows one more); its
// level and use count stay (the three levels are not given back) and it carries no soul bits.
void ChangeAbiToArts(ITEM::ItemData& ability, bool mayWearMore);

// Whether the conversion button is offered for an item: arts of level 4 or more, or a converted ability,
// when it is the only owned item with its catalogue id and learner.
bool OffersConversion(const std::vector<ITEM::ItemData>& owned, const ITEM::ItemData& item);
}  // namespace WideView
