/*
 * Sorts item types into stacked and worn ones; some, such as UNION and SOULFUL, belong to neither
 * group.
 */
#include "items/ItemData.h"

namespace ITEM {
bool IsStackable(EITEMTYPE type) {
    return type == EITEMTYPE::USE || type == EITEMTYPE::USE_BATTLE || type == EITEMTYPE::OTHER ||
           type == EITEMTYPE::ENHANCE;
}

bool IsGear(EITEMTYPE type) {
    return type == EITEMTYPE::WEAPON || type == EITEMTYPE::ARMOR_A || type == EITEMTYPE::ARMOR_B ||
           type == EITEMTYPE::ACCE;
}
}  // namespace ITEM
