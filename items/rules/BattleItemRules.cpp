#include "items/rules/BattleItemRules.h"

#include <algorithm>

std::vector<const ITEM::ItemData*> BattleItemList(const std::vector<ITEM::ItemData>& owned) {
    std::vector<const ITEM::ItemData*> listed;
    for (const auto& item : owned)
        if (item.AMOUNT >= 1 && item.TYPE == ITEM::EITEMTYPE::USE_BATTLE && !item.LOCK) listed.push_back(&item);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto* a, const auto* b) { return a->TOTALMAG < b->TOTALMAG; });
    return listed;
}

bool ItemTakesMember(int itemID, bool dead) {
    const bool revive = itemID == 6790 || itemID == 6791;
    return dead == revive;
}
