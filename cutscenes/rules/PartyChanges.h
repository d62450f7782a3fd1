#pragma once
// Party changes made by cut scenes, over the save record's characters and items. Each returns the records
// it changed so the caller can announce them.
#include <memory>
#include <vector>

#include "battle/records/CData.h"
#include "items/records/ItemData.h"

namespace PartyChanges {

// Character `id` joins at the next party position while fewer than three besides the vessel are in.
// Nobody joins when the party is full or `id` is in it already.
std::vector<std::shared_ptr<CData>> Join(const std::vector<std::shared_ptr<CData>>& cdats, int id);

// Character `id` leaves; the party members left in `party` are renumbered 0, 1, ... in list order and the
// position marks of their worn gear (and of the same items in `items`) follow.
std::vector<std::shared_ptr<CData>> Leave(const std::vector<std::shared_ptr<CData>>& cdats,
                                          std::vector<std::shared_ptr<CData>>& party,
                                          std::vector<ITEM::ItemData>& items, int id);

// Full HP and SP for party members and the reserve member.
void HealParty(const std::vector<std::shared_ptr<CData>>& party);

// A character leaving with his gear: every owned item he wears (UID 1000 or more) goes back to the inventory
// free, and the slot empties. The second body armour stays.
void StripGear(CData& c, std::vector<ITEM::ItemData>& items);

}  // namespace PartyChanges
