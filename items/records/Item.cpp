/*
 * Puts the sync bonuses of an item's soul driver into ascending order of threshold, in place.
 */
#include "items/records/Item.h"

#include <algorithm>

namespace ITEM {
void Item::SOULDRIVERSSORT() {
    std::stable_sort(
        SOULDRIVER.SYNCBONUSs.begin(), SOULDRIVER.SYNCBONUSs.end(),
        [](const SyncBounus& a, const SyncBounus& b) { return static_cast<int>(a.CON_SYNCRATE - b.CON_SYNCRATE) < 0; });
}
}  // namespace ITEM
