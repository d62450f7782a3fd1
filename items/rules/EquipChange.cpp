/*
 * Turns a menu position into a pointer to the matching slot record, then writes the wearer into
 * the owned item and copies that item into the slot. Both wear functions look up slot and item
 * before changing anything, so a failed lookup leaves the record as it was.
 */
#include "items/rules/EquipChange.h"

#include "items/rules/DirectEquipSlot.h"

namespace ITEM {
using M = MAIN::EquipMenu;

// The pointer leads into c itself, so writing through it changes the member.
ItemData* MemberSlot(CData& c, M menu) {
    switch (menu) {
        case M::MW:
            return &c.WEAPON_M;
        case M::SW:
            return &c.WEAPON_S;
        case M::AR1:
            return &c.ARMOR_A;
        case M::AR2:
            return &c.ARMOR_B;
        case M::AC1:
            return &c.ACCE_1;
        case M::AC2:
            return &c.ACCE_2;
        case M::SF:
            return &c.SOUL_1;
        case M::UN:
            return &c.UNION_1;
        default:
            return nullptr;
    }
}

ItemData* VesselSlot(SoulDataRecord& r, M menu) {
    switch (menu) {
        case M::SB1:
            return &r.SOULBIT1;
        case M::SB2:
            return &r.SOULBIT2;
        case M::SB3:
            return &r.SOULBIT3;
        case M::SB4:
            return &r.SOULBIT4;
        case M::SB5:
            return &r.SOULBIT5;
        case M::UT:
            return &r.UTSUWA;
        default:
            return nullptr;
    }
}

bool WearInSlot(SoulDataRecord& record, CData& c, M menu, std::int64_t uid) {
    // MemberSlot also answers for SF and UN, so this bound is what restricts the function to gear
    // slots.
    if (static_cast<int>(menu) > static_cast<int>(M::AC2)) return false;
    ItemData* slot = MemberSlot(c, menu);
    ItemData* owned = FindByUID(record.itemDatas, uid);
    if (!slot || !owned) return false;
    // Skipped when the slot is empty (UID 0) or already holds this very item, which must not be
    // freed just before it is worn.
    if (slot->UID != 0 && slot->UID != uid) FreeDisplaced(record.itemDatas, *slot);
    // The inventory record is updated first and then copied whole, so the slot's copy carries the
    // same wearer and menu.
    owned->EQUIPID = c.ID;
    owned->EXP = c.PARTYSEQ;
    owned->equipMenu = menu;
    *slot = *owned;
    return true;
}

bool VesselWearInSlot(SoulDataRecord& record, M menu, std::int64_t uid) {
    ItemData* slot = VesselSlot(record, menu);
    ItemData* owned = FindByUID(record.itemDatas, uid);
    if (!slot || !owned) return false;
    if (slot->UID != 0 && slot->UID != uid) {
        // The previous item may be absent from the inventory, so its record is released only when
        // found.
        if (ItemData* previous = FindByUID(record.itemDatas, slot->UID)) previous->EQUIPID = 0;
        slot->EQUIPID = 0;
    }
    owned->EQUIPID = record.ID;
    owned->equipMenu = menu;
    *slot = *owned;
    return true;
}
}  // namespace ITEM
