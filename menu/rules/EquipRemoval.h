#pragma once
// Taking an item off whoever wears it, on the save record alone (the cards follow in MainManager).
// A worn item is held twice, in the wearer's slot and in the inventory under the same UID; both copies
// end unworn.
//
// The wearer mark EXP that the item lists sort by: 100 for unworn gear (weapons, both armours, accessories,
// soul drivers), 0 for anything else. The second armour gets gear's mark too: with 0 an unworn piece would
// sort among the lead's gear.
#include <memory>
#include <vector>

#include "battle/records/CData.h"
#include "items/records/ItemData.h"
#include "shell/records/SoulDataRecord.h"

int UnwornMark(ITEM::EITEMTYPE type);

struct Removal {
    std::vector<std::shared_ptr<CData>> wearers;  // the characters whose slot was emptied or refilled
    bool vessel = false;                          // a vessel slot was emptied
};

// `item` may be the slot copy or the inventory copy. It ends with EQUIPID 0 and its unworn mark, unless it
// is the very slot record that was replaced by an empty one.
Removal TakeOff(SoulDataRecord& record, ITEM::ItemData& item);

// The wearer mark on both copies of every piece of gear the character wears (the five gear slots and the
// soul driver).
void MarkWornGear(SoulDataRecord& record, CData& c, int mark);
