/*
 * Builds one integer from the UID or the truncated TOTALMAG and adds the type's weight: arts of LV
 * 3 with TOTALMAG 45.7 give 300045 under GRADE.
 */
#include "items/rules/EntrySortValue.h"

#include <cmath>

namespace ITEM {
int EntrySortValue(const ItemData& item, CSO::ESORTKEY key) {
    int value = 0;
    if (key == CSO::ESORTKEY::GET) {
        value = static_cast<int>(item.UID);
    } else {
        value = static_cast<int>(std::trunc(item.TOTALMAG));
        if (item.TYPE == EITEMTYPE::UNION) value += item.LV * 100000;
    }
    if (item.TYPE == EITEMTYPE::SOULFUL) value += (100 - static_cast<int>(item.SOULABILITY.ESOULABITYPE)) * 1000000;
    return value;
}
}  // namespace ITEM
