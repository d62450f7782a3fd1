/*
 * Turns worn item ids into action points and a drop bonus by plain id matching.
 */
#include "battle/rules/AccessoryBonuses.h"

#include <algorithm>

int SelectFromAccessory(int acce1ItemId, bool awakeAp) {
    static constexpr int kTwoPerTurn[] = {3084, 3085, 3086, 3200, 3201};
    // Item 3085 with awakeAp gives 2 + 1 = 3; an unlisted id without it gives 1.
    int select = std::ranges::find(kTwoPerTurn, acce1ItemId) != std::end(kTwoPerTurn) ? 2 : 1;
    return awakeAp ? select + 1 : select;
}

int DropUpFromAccessories(const std::vector<int>& acce1ItemIds) {
    return 200 * static_cast<int>(std::ranges::count(acce1ItemIds, 3002));
}
