#pragma once
// What a wide-view equipment change writes into the save record once the chosen item has been taken off
// whoever wore it: the slot's previous item is freed, and both copies of the chosen item (the slot's and the
// inventory's) carry the new wearer. The cards and decks follow in ItemButtonManager.
#include <cstdint>

#include "battle/records/CData.h"
#include "items/records/ItemData.h"
#include "menu/records/EquipMenu.h"
#include "shell/records/SoulDataRecord.h"

namespace ITEM {
// A member's slot a wide-view list fills (MW to AC2, the ability and arts slots); null for any other.
ItemData* MemberSlot(CData& c, MAIN::EquipMenu menu);
// A vessel slot (SB1 to SB5, UT); null for any other.
ItemData* VesselSlot(SoulDataRecord& record, MAIN::EquipMenu menu);

// Puts the owned item `uid` into member c's gear slot `menu` (MW to AC2): the slot's previous item is
// freed (EQUIPID 0, EXP 100), the item's copies get EQUIPID c.ID, EXP c.PARTYSEQ and equipMenu `menu`.
// False (nothing changed) for another slot or an item not owned.
bool WearInSlot(SoulDataRecord& record, CData& c, MAIN::EquipMenu menu, std::int64_t uid);

// The same for a vessel slot: the wearer is the vessel's id; the previous item gets EQUIPID 0.
bool VesselWearInSlot(SoulDataRecord& record, MAIN::EquipMenu menu, std::int64_t uid);
}  // namespace ITEM
