#include "items/rules/DirectEquipSlot.h"

namespace ITEM {
ItemData* DirectEquipSlot(CData& c, MAIN::EquipMenu part) {
    using E = MAIN::EquipMenu;
    switch (part) {
        case E::MW:
            return &c.WEAPON_M;
        case E::SW:
            return &c.WEAPON_S;
        case E::AR1:
            return &c.ARMOR_A;
        case E::AC1:
            return &c.ACCE_1;
        case E::AC2:
            return &c.ACCE_2;
        default:
            return nullptr;
    }
}

void FreeDisplaced(std::vector<ItemData>& owned, const ItemData& displaced) {
    if (displaced.UID == 0) return;
    for (auto& d : owned)
        if (d.UID == displaced.UID) {
            d.EQUIPID = 0;
            if (IsGear(d.TYPE) || d.TYPE == EITEMTYPE::SOULDRIVER) d.EXP = 100;
        }
}
}  // namespace ITEM
