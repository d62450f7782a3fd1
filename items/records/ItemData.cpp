/*
 * Groups item kinds into stackable ones and gear, works out the next UID, and looks records up in
 * a list of owned items. The four lookups differ only in key and constness and share one linear
 * scan.
 */
#include "items/records/ItemData.h"

#include <algorithm>

namespace ITEM {
bool IsStackable(EITEMTYPE type) {
    return type == EITEMTYPE::USE || type == EITEMTYPE::USE_BATTLE || type == EITEMTYPE::OTHER ||
           type == EITEMTYPE::ENHANCE;
}

bool IsGear(EITEMTYPE type) {
    return type == EITEMTYPE::WEAPON || type == EITEMTYPE::ARMOR_A || type == EITEMTYPE::ARMOR_B ||
           type == EITEMTYPE::ACCE;
}

std::int64_t NextUID(const std::vector<ItemData>& itemDatas) {
    std::int64_t highest = 0;
    for (const auto& d : itemDatas) highest = std::max(highest, d.UID);
    // UIDs 3 and 40 give 1000, while 1000 and 1004 give 1005. An empty list leaves highest at 0
    // and gives 1000.
    return highest >= 1000 ? highest + 1 : 1000;
}

namespace {
// decltype(&list[0]) carries the list's constness over to the result, so one template serves both
// the mutable and the const lookups.
template <class List, class Pred>
auto FindFirst(List& list, Pred pred) -> decltype(&list[0]) {
    for (auto& d : list)
        if (pred(d)) return &d;
    return nullptr;
}
}  // namespace

ItemData* FindByUID(std::vector<ItemData>& itemDatas, std::int64_t uid) {
    return FindFirst(itemDatas, [uid](const ItemData& d) { return d.UID == uid; });
}
const ItemData* FindByUID(const std::vector<ItemData>& itemDatas, std::int64_t uid) {
    return FindFirst(itemDatas, [uid](const ItemData& d) { return d.UID == uid; });
}
ItemData* FindByITEMID(std::vector<ItemData>& itemDatas, int itemId) {
    return FindFirst(itemDatas, [itemId](const ItemData& d) { return d.ITEMID == itemId; });
}
const ItemData* FindByITEMID(const std::vector<ItemData>& itemDatas, int itemId) {
    return FindFirst(itemDatas, [itemId](const ItemData& d) { return d.ITEMID == itemId; });
}
}  // namespace ITEM
