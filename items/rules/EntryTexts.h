#pragma once
// The small texts of an item list entry: an ability's SP cost and slot row, and the alternation cool-down.
#include <string>

#include "items/records/ItemData.h"

namespace ITEM {
// The passive ability kinds (always on, never used by hand, so no cost is shown).
bool PassiveAbility(ESOULABITYPE kind);

// " 10" / " 16" for the four abilities of fixed cost, else " " and SPCOST; shown after the word "SP".
// Empty for a passive ability.
std::string AbilityCostText(const ItemData& item);

// One "■" per ability slot the item takes.
std::string SlotRow(int slots);

// Minutes left as "hh:mm" (61 gives "01:01"); empty for none left.
std::string CoolDownText(int minutes);
}  // namespace ITEM
