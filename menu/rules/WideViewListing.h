#pragma once
// Which owned items the wide view lists for a slot, what stands before them, and the order of the list.
#include <cstddef>
#include <utility>
#include <vector>

#include "items/records/ESOULABITYPE.h"
#include "items/records/ItemData.h"
#include "menu/records/EquipMenu.h"

namespace ITEM {
class ItemObjects;
}

namespace WideView {
// The two item types a slot lists (the same one twice for most slots); STATUS lists nothing and gets
// SOULBIT twice, which no test below lets through.
std::pair<ITEM::EITEMTYPE, ITEM::EITEMTYPE> SlotTypes(MAIN::EquipMenu menu);

// Passive ability kinds; every other kind is active.
bool IsPassive(ITEM::ESOULABITYPE kind);

struct ListFilter {
    MAIN::EquipMenu menu = MAIN::EquipMenu::MW;
    int category = 0;                              // 0 all, 1 to 4 the buttons A to D
    int memberId = 0;                              // the character of the card the view was opened from
    bool altanationCleared = false;                // the alternate form's abilities are offered
    const ITEM::ItemObjects* catalogue = nullptr;  // gives a weapon's type for the weapon categories
};

// Whether an owned item gets an entry: never from the gear box, below UID 1000 (default equipment) or when
// used up; weapons by category, abilities and arts only the member's own, by category; the vessel list
// holds the vessels like any gear.
bool Listed(const ITEM::ItemData& item, const ListFilter& filter);

// The entry built before the items.
enum class LeadEntry { None, Remove, DefaultSubWeapon };
LeadEntry EntryBeforeItems(MAIN::EquipMenu menu);

// What an entry sorts by.
struct EntryKeys {
    int EQUIPID = 0;
    bool UNIONSWITCH = false;
    int SORTDATA = 0;
    int EQUIPSEQ = 0;
};

// The entries' order as indices into `keys` (a stable sort: ties keep the build order). Abilities, arts and
// the soul-flow slot: wearer id descending, switched-on first, then the sort value; every other slot: wearer
// mark ascending, then the sort value; the sort value ascending when `asc`, else descending.
std::vector<std::size_t> ListOrder(const std::vector<EntryKeys>& keys, MAIN::EquipMenu menu, bool asc);
}  // namespace WideView
