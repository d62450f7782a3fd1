#include "items/rules/DiscardRule.h"

namespace ITEM {

DiscardVerdict CheckDiscard(const ItemData& item) {
    if (item.LOCK) return {false, "このアイテムはロックされています"};
    if (item.EQUIPID != 0) return {false, "このアイテムはそうびされています"};
    if (item.TYPE == EITEMTYPE::OTHER) return {false, "このアイテムはすてられません"};
    return {true, ""};
}

}  // namespace ITEM
