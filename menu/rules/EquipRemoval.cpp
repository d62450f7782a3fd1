/*
 * Clears or refills the slots that hold a worn item and keeps the inventory copy in step by
 * looking it up by UID. TakeOff searches the character records for a wearer ID below 100 and the
 * vessel slots for the record's own ID; with any other wearer no slot changes. MarkWornGear leaves
 * the gear on and only rewrites the wearer mark.
 */
#include "menu/rules/EquipRemoval.h"

#include "items/rules/EquipChange.h"

using T = ITEM::EITEMTYPE;
using M = MAIN::EquipMenu;

int UnwornMark(T type) {
    switch (type) {
        case T::WEAPON:
        case T::ARMOR_A:
        case T::ARMOR_B:
        case T::ACCE:
        case T::SOULDRIVER:
            return 100;
        default:
            return 0;
    }
}

namespace {
// The vessel's own body (UT) is never taken off.
ITEM::ItemData* VesselSlot(SoulDataRecord& r, M menu) { return menu == M::UT ? nullptr : ITEM::VesselSlot(r, menu); }

void MarkInventory(SoulDataRecord& r, std::int64_t uid, int mark) {
    if (ITEM::ItemData* copy = ITEM::FindByUID(r.itemDatas, uid)) copy->EXP = mark;
}
}  // namespace

Removal TakeOff(SoulDataRecord& record, ITEM::ItemData& item) {
    Removal out;
    // These fields are saved first because item may be the slot itself, and clearing that slot
    // would wipe them before the later steps read them.
    const int wearer = item.EQUIPID;
    const M menu = item.equipMenu;
    const std::int64_t uid = item.UID;
    const T type = item.TYPE;
    bool itemWasReplaced = false;
    if (wearer < 100) {
        for (const auto& c : record.CDats) {
            if (!c || c->ID == 0 || !c->TARGETFLG || c->ID != wearer) continue;
            ITEM::ItemData* slot = ITEM::MemberSlot(*c, menu);
            if (!slot) continue;
            if (slot == &item) itemWasReplaced = true;
            // The mark must go on while the slot still holds its UID, since the refill or clearing
            // below replaces it.
            if (menu != M::SF && menu != M::UN) MarkInventory(record, slot->UID, 100);
            if (menu == M::SW) {
                // The character's own sub weapon goes back into the slot.
                const ITEM::ItemData* own = ITEM::FindByUID(record.itemDatas, c->ID);
                *slot = own ? *own : ITEM::ItemData{};
                // Both copies are set as worn again, with the party position as their mark,
                // whatever values the inventory entry carried before.
                if (own) {
                    slot->EQUIPID = c->ID;
                    slot->EXP = c->PARTYSEQ;
                    slot->equipMenu = M::SW;
                    ITEM::ItemData* inv = ITEM::FindByUID(record.itemDatas, c->ID);
                    inv->EQUIPID = c->ID;
                    inv->EXP = c->PARTYSEQ;
                    inv->equipMenu = M::SW;
                }
            } else {
                *slot = ITEM::ItemData{};
            }
            out.wearers.push_back(c);
        }
    } else if (wearer == record.ID) {
        if (ITEM::ItemData* slot = VesselSlot(record, menu)) {
            if (slot == &item) itemWasReplaced = true;
            *slot = ITEM::ItemData{};
            out.vessel = true;
        }
    }
    if (uid > 1000)
        if (ITEM::ItemData* inv = ITEM::FindByUID(record.itemDatas, uid)) inv->EQUIPID = 0;
    // When item was the slot, it now holds an empty record or the character's own sub weapon;
    // clearing EQUIPID here would take that weapon off again.
    if (!itemWasReplaced) {
        item.EQUIPID = 0;
        item.EXP = UnwornMark(type);
    }
    return out;
}

void MarkWornGear(SoulDataRecord& record, CData& c, int mark) {
    for (ITEM::ItemData* slot : {&c.WEAPON_M, &c.WEAPON_S, &c.ARMOR_A, &c.ARMOR_B, &c.ACCE_1, &c.ACCE_2}) {
        // An empty slot is skipped, so neither it nor an inventory entry matching its UID gets a
        // mark.
        if (slot->EQUIPID == 0) continue;
        slot->EXP = mark;
        MarkInventory(record, slot->UID, mark);
    }
}
