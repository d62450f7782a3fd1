/*
 * Filters the owned items for one tab, then sorts the survivors. The result points into `owned`,
 * so it must be used before that vector is resized or destroyed. Listed does the choosing and
 * GearList picks between the two sort orders.
 */
#include "items/rules/StorageListing.h"

#include <algorithm>

namespace ITEM {
namespace {

bool Boxed(const ItemData& d) { return d.EROLL == EROLL::OTH1; }

bool GearList(EITEMTYPE t) {
    return t == EITEMTYPE::WEAPON || t == EITEMTYPE::ARMOR_A || t == EITEMTYPE::ARMOR_B || t == EITEMTYPE::ACCE;
}

bool Listed(const ItemData& d, const StorageQuery& q) {
    if (q.sellTab && (d.LOCK || d.EQUIPID != 0 || Boxed(d))) return false;
    if (d.AMOUNT < 1) return false;
    switch (q.list) {
        case EITEMTYPE::USE:
            return d.TYPE == EITEMTYPE::USE || d.TYPE == EITEMTYPE::USE_BATTLE;
        case EITEMTYPE::WEAPON:
        case EITEMTYPE::ARMOR_A:
        case EITEMTYPE::ARMOR_B:
        case EITEMTYPE::ACCE:
            // The starting sub weapons carry their wearer's ID as UID and never show.
            if (d.TYPE != q.list || d.UID <= 999) return false;
            // boxOut counts only together with box; without box the carried gear is listed,
            // whatever boxOut says.
            return q.box && q.boxOut ? Boxed(d) : !Boxed(d);
        case EITEMTYPE::OTHER:
            return d.TYPE == EITEMTYPE::OTHER;
        case EITEMTYPE::UNION:
            return d.TYPE == EITEMTYPE::UNION && d.LEARNINGID == 0;
        case EITEMTYPE::ENHANCE:
            if (d.TYPE != EITEMTYPE::ENHANCE) return false;
            // The chooser also drops locked items and id 6950, which the plain enhance tab still
            // shows.
            return !q.enhanceChooser || (!d.LOCK && d.ITEMID != 6950);
        default:
            return false;
    }
}

}  // namespace

std::vector<const ItemData*> StorageListed(const std::vector<ItemData>& owned, const StorageQuery& q) {
    std::vector<const ItemData*> out;
    for (const ItemData& d : owned)
        if (Listed(d, q)) out.push_back(&d);
    if (GearList(q.list)) {
        std::stable_sort(out.begin(), out.end(), [](const ItemData* a, const ItemData* b) {
            // For gear, EXP serves as the wearer's rank: taking gear off sets it to 100, which
            // places unworn pieces after a wearer with a lower mark.
            if (a->EXP != b->EXP) return a->EXP < b->EXP;
            if (a->equipMenu != b->equipMenu) return a->equipMenu < b->equipMenu;
            return a->TOTALMAG > b->TOTALMAG;
        });
    } else {
        std::stable_sort(out.begin(), out.end(),
                         [](const ItemData* a, const ItemData* b) { return a->TOTALMAG < b->TOTALMAG; });
    }
    return out;
}

int StorageSellPrice(const ItemData& item) {
    if (item.ITEMID >= 6802 && item.ITEMID <= 6811) return 250;
    if (item.ITEMID == 6950) return 300;
    return item.SELC;
}

int GearCount(const std::vector<ItemData>& owned, bool boxed) {
    return static_cast<int>(std::count_if(owned.begin(), owned.end(), [boxed](const ItemData& d) {
        const bool kind = d.TYPE == EITEMTYPE::WEAPON || d.TYPE == EITEMTYPE::ARMOR_A || d.TYPE == EITEMTYPE::ACCE;
        // Matches the list's UID limit, since above 999 and from 1000 on are the same for whole
        // numbers. AMOUNT is not tested here.
        return kind && d.UID >= 1000 && Boxed(d) == boxed;
    }));
}

}  // namespace ITEM
