/*
 * Takes an item off its wearer or the vessel and keeps the two copies of worn gear, in the slot
 * and in the inventory, in step. TakeOff finds the slot from the item's EQUIPID and equipMenu,
 * empties or refills it, then marks the item unworn. The returned Removal names the characters
 * changed, or the vessel. EXP carries the sort mark that the gear lists order by.
 */
#include "menu/EquipRemoval.h"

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
ITEM::ItemData* GearSlot(CData& c, M menu) {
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

ITEM::ItemData* VesselSlot(SoulDataRecord& r, M menu) {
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
        default:
            return nullptr;
    }
}

void MarkInventory(SoulDataRecord& r, std::int64_t uid, int mark) {
    // A UID with no inventory record is skipped.
    if (ITEM::ItemData* copy = ITEM::FindByUID(r.itemDatas, uid)) copy->EXP = mark;
}
}  // namespace

Removal TakeOff(SoulDataRecord& record, ITEM::ItemData& item) {
    Removal out;
    // These are copied first because `item` may itself be the slot that gets overwritten below.
    const int wearer = item.EQUIPID;
    const M menu = item.equipMenu;
    const std::int64_t uid = item.UID;
    const T type = item.TYPE;
    bool itemWasReplaced = false;
    if (wearer < 100) {
        for (const auto& c : record.CDats) {
            // An unworn item has EQUIPID 0 and reaches this loop, but matches nobody because ID 0
            // is skipped.
            if (!c || c->ID == 0 || !c->TARGETFLG || c->ID != wearer) continue;
            ITEM::ItemData* slot = GearSlot(*c, menu);
            if (!slot) continue;
            if (slot == &item) itemWasReplaced = true;
            // Must come before the slot is replaced, since it needs the UID of the gear still in
            // it.
            if (menu != M::SF && menu != M::UN) MarkInventory(record, slot->UID, 100);
            if (menu == M::SW) {
                // The character's own sub weapon goes back into the slot.
                const ITEM::ItemData* own = ITEM::FindByUID(record.itemDatas, c->ID);
                *slot = own ? *own : ITEM::ItemData{};
                if (own) {
                    slot->EQUIPID = c->ID;
                    slot->EXP = c->PARTYSEQ;
                    slot->equipMenu = M::SW;
                    ITEM::ItemData* inv = ITEM::FindByUID(record.itemDatas, c->ID);
                    // The inventory record gets the same wearer, rank and slot as the copy, so
                    // lists built from the inventory show the sub weapon as worn.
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
    // A character's own sub weapon has that character's ID as its UID, so this limit leaves its
    // inventory record worn.
    if (uid > 1000)
        if (ITEM::ItemData* inv = ITEM::FindByUID(record.itemDatas, uid)) inv->EQUIPID = 0;
    // If `item` was the slot, it now holds the replacement or a blank, and marking it unworn would
    // spoil that new content.
    if (!itemWasReplaced) {
        item.EQUIPID = 0;
        item.EXP = UnwornMark(type);
    }
    return out;
}

// Updates both copies of the six gear slots, skipping empty ones; SOUL_1 and UNION_1 keep their
// EXP.
void MarkWornGear(SoulDataRecord& record, CData& c, int mark) {
    for (ITEM::ItemData* slot : {&c.WEAPON_M, &c.WEAPON_S, &c.ARMOR_A, &c.ARMOR_B, &c.ACCE_1, &c.ACCE_2}) {
        if (slot->EQUIPID == 0) continue;
        slot->EXP = mark;
        MarkInventory(record, slot->UID, mark);
    }
}
