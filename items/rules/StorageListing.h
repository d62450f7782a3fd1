#pragma once
// Which owned items a tab of the item screen, the shop's sell tab or the gear box lists, and in what order;
// the fixed sale prices; and the gear counts of the capacity text.
//
//   StorageQuery q{.list = EITEMTYPE::WEAPON, .box = true, .boxOut = true};
//   for (const ItemData* item : StorageListed(record.itemDatas, q)) ...
#include <vector>

#include "items/records/ItemData.h"

namespace ITEM {

struct StorageQuery {
    EITEMTYPE list = EITEMTYPE::USE;  // USE, WEAPON, ARMOR_A, ARMOR_B, ACCE, OTHER, UNION or ENHANCE
    bool sellTab = false;             // the shop's sell tab: nothing locked, worn or boxed
    bool box = false;                 // the gear box
    bool boxOut = false;              // its out tab (the boxed gear); else the in tab (the carried gear)
    bool enhanceChooser = false;      // ENHANCE as the enhancement chooser, not the enhance-item tab
};

// Gear by wearer (party position, reserve, then unworn), slot, then strongest first; everything else
// weakest first. Equal keys keep the inventory's order. A stack at AMOUNT 0 is never listed.
std::vector<const ItemData*> StorageListed(const std::vector<ItemData>& owned, const StorageQuery& q);

// What the shop pays: 250 for enhance items 6802 to 6811, 300 for 6950, else the item's own price.
int StorageSellPrice(const ItemData& item);

// Weapons, armour and accessories (UID 1000 on; the second armour not counted), carried or boxed.
int GearCount(const std::vector<ItemData>& owned, bool boxed);

}  // namespace ITEM
