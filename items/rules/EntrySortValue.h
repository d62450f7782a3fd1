#pragma once
// The values a gear-list entry sorts by once it is bound to an owned item.
#include "items/records/ItemData.h"
#include "shell/records/ESORTKEY.h"

namespace ITEM {
// GET (the "NEW" key): the UID, so the latest item is the highest. GRADE: the whole part of TOTALMAG, plus
// LV x 100000 for arts. Abilities add (100 - kind) x 1000000 under either key, so each kind sorts as a block.
int EntrySortValue(const ItemData& item, CSO::ESORTKEY key);

// The wearer mark the gear lists order by first: the wearer's party position on worn gear (0 to 2, 3 the
// reserve member), 100 when unworn; 0 for anything else.
inline int EntryWearerOrder(const ItemData& item) { return item.EXP; }
}  // namespace ITEM
