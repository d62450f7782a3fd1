/*
 * Walks the owned items for one learner's switched-on entries, summing slots for abilities and
 * counting arts.
 */
#include "menu/rules/AbilitySlots.h"

namespace WideView {
int UsedAbilitySlots(const std::vector<ITEM::ItemData>& owned, int id) {
    int used = 0;
    // Abilities weigh by their own SLOT: two switched on with 1 and 3 use 4, a switched-off one
    // nothing.
    for (const auto& item : owned)
        if (item.TYPE == ITEM::EITEMTYPE::SOULFUL && item.LEARNINGID == id && item.UNIONSWITCH)
            used += item.SOULABILITY.SLOT;
    return used;
}

int ArtsOn(const std::vector<ITEM::ItemData>& owned, int id) {
    int on = 0;
    for (const auto& item : owned)
        if (item.TYPE == ITEM::EITEMTYPE::UNION && item.LEARNINGID == id && item.UNIONSWITCH) ++on;
    return on;
}

std::string SlotGauge(int used, int slots) { return std::to_string(used) + "/" + std::to_string(slots); }
}  // namespace WideView
