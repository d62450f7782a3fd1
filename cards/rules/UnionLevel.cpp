/*
 * Counts an art's uses in EXP and raises LV when the count hits a table entry; a normal use adds
 * one, so no entry is jumped over.
 */
#include "cards/rules/UnionLevel.h"

#include <algorithm>
#include <utility>

std::optional<int> UnionLevelAt(int useCount) {
    static constexpr std::pair<int, int> kTable[] = {{3, 2},   {10, 3},  {20, 4},  {40, 5},  {90, 6},
                                                     {160, 7}, {240, 8}, {400, 9}, {720, 10}};
    for (const auto& [count, level] : kTable)
        if (count == useCount) return level;
    return std::nullopt;
}

bool CountUnionUse(std::vector<ITEM::ItemData>& items, std::int64_t uid, bool dropMax) {
    const bool counting = std::any_of(items.begin(), items.end(),
                                      [&](const ITEM::ItemData& i) { return i.UID == uid && i.EXP < kUnionUseMax; });
    if (!counting) return false;
    // The test above found an item with this uid, so the result is used without a null check.
    ITEM::ItemData* art = ITEM::FindByUID(items, uid);
    art->EXP += 1;
    if (dropMax) {
        // EXP at the maximum makes later calls stop at the counting test.
        art->EXP = kUnionUseMax;
        art->LV = 10;
        return true;
    }
    if (auto level = UnionLevelAt(art->EXP)) {
        art->LV = *level;
        return true;
    }
    return false;
}
