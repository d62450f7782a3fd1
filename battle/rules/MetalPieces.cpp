/*
 * Counts worn metal gear by looking up each of four slots in the catalogue and testing the found
 * item's material against a fixed list.
 */
#include "battle/rules/MetalPieces.h"

#include "battle/records/CData.h"
#include "items/records/ItemObjects.h"

bool IsMetalMaterial(int mtype) {
    using enum ITEM::EMATERIALTYPE;
    static constexpr ITEM::EMATERIALTYPE kMetals[] = {IRON, STEEL,    TITAN,  METEOLIGHT, HALGIUM, ORLIHALCON, SOULDITE,
                                                      ABYS, SEIMITSU, DENSHI, SILVER,     GOLD,    PLATINUM};
    for (ITEM::EMATERIALTYPE m : kMetals)
        if (static_cast<int>(m) == mtype) return true;
    return false;
}

int MetalPieces(const CData& c, const ITEM::ItemObjects& catalogue) {
    int n = 0;
    for (const ITEM::ItemData* slot : {&c.WEAPON_M, &c.WEAPON_S, &c.ARMOR_A, &c.ACCE_1}) {
        // Id 0 is passed over without a lookup.
        if (slot->ITEMID == 0) continue;
        const ITEM::Item* item = catalogue.FindItem(slot->ITEMID);
        // The pointer is tested first, since an id the catalogue does not know leaves no item to
        // read.
        if (item && IsMetalMaterial(static_cast<int>(item->MATERIAL))) ++n;
    }
    return n;
}
