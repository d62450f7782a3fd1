/*
 * Adds an amount to each owned record with the given id and reports whether one matched.
 */
#include "items/rules/ItemStack.h"

namespace ITEM {
bool AddToStacks(std::vector<ItemData>& owned, int ITEMID, int amount) {
    bool stacked = false;
    for (auto& d : owned)
        if (d.ITEMID == ITEMID) {
            d.AMOUNT += amount;
            stacked = true;
        }
    return stacked;
}
}  // namespace ITEM
