#pragma once
// An art's use count and the level it reaches: 3 uses give level 2, 10 give 3, then 20, 40, 90, 160, 240,
// 400 and 720 (level 10), where the count stops.
#include <cstdint>
#include <optional>
#include <vector>

#include "items/records/ItemData.h"

inline constexpr int kUnionUseMax = 720;

// The level a use count reaches exactly; nothing between the table's counts.
std::optional<int> UnionLevelAt(int useCount);

// Counts one use of the art `uid`: true when its level rose. A missing art, or one whose count has
// stopped, changes nothing. `dropMax` (a debug switch) raises the art to the top at once.
bool CountUnionUse(std::vector<ITEM::ItemData>& items, std::int64_t uid, bool dropMax);
