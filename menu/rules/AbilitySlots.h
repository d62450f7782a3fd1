#pragma once
// The ability slots a member's switched-on abilities use, and the limit on switched-on arts.
#include <string>
#include <vector>

#include "items/records/ItemData.h"

namespace WideView {
// The slots used by the switched-on abilities learned by `id`.
int UsedAbilitySlots(const std::vector<ITEM::ItemData>& owned, int id);

// Switched-on arts learned by `id`.
int ArtsOn(const std::vector<ITEM::ItemData>& owned, int id);

// The slot gauge's text: used, "/", the member's slots ("4/6").
std::string SlotGauge(int used, int slots);
}  // namespace WideView
