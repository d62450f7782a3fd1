/*
 * Picks a counting rule by item type and reports whether one more would reach the limit. Stackable
 * items look at one stack's AMOUNT, while gear and arts count separate records across the whole
 * inventory. Each limit is exclusive, hence the "minus one" in the comparisons.
 */
#include "items/rules/HoldingLimit.h"

#include <algorithm>

namespace ITEM {
namespace {
// A visible stack decides by the first record of its id (a hidden stack at AMOUNT 0 alone never does).
bool StackFull(const Item& chkitem, const std::vector<ItemData>& owned, int limit) {
    bool visible = std::any_of(owned.begin(), owned.end(),
                               [&](const ItemData& d) { return d.ITEMID == chkitem.ITEMID && d.AMOUNT > 0; });
    if (!visible) return false;
    // The visible match above shows that the id is owned, so the result is used without a null
    // test.
    const ItemData* first = FindByITEMID(owned, chkitem.ITEMID);
    // A limit of 100 makes 99 full.
    return first->AMOUNT >= limit - 1;
}

// Counts records rather than AMOUNT. Gear with a UID below 1000 or the OTH1 roll takes no room.
long CarriedGear(const std::vector<ItemData>& owned) {
    return std::count_if(owned.begin(), owned.end(),
                         [](const ItemData& d) { return IsGear(d.TYPE) && d.UID >= 1000 && d.EROLL != EROLL::OTH1; });
}

// An art stops counting once its LEARNINGID is nonzero.
long UnlearnedArts(const std::vector<ItemData>& owned) {
    return std::count_if(owned.begin(), owned.end(),
                         [](const ItemData& d) { return d.TYPE == EITEMTYPE::UNION && d.LEARNINGID == 0; });
}
}  // namespace

bool IsAtHoldingLimit(const Item& chkitem, const std::vector<ItemData>& owned, const HoldingLimits& limits) {
    switch (chkitem.TYPE) {
        case EITEMTYPE::USE:
        case EITEMTYPE::USE_BATTLE:
        case EITEMTYPE::ENHANCE:
            return StackFull(chkitem, owned, limits.CMAXITEM);
        case EITEMTYPE::OTHER:
            return StackFull(chkitem, owned, limits.CMAXIMP);
        case EITEMTYPE::WEAPON:
        case EITEMTYPE::ARMOR_A:
        case EITEMTYPE::ARMOR_B:
        case EITEMTYPE::ACCE:
            return CarriedGear(owned) >= limits.CMAXGEAR - 1;
        case EITEMTYPE::UNION:
            return UnlearnedArts(owned) >= limits.CMAXBOOK - 1;
        // Types not listed above have no limit here.
        default:
            return false;
    }
}
}  // namespace ITEM
