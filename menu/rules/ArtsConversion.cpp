/*
 * Rewrites an item in place between arts and passive ability, and tells when that may be offered.
 * ENHANCECOUNT marks a converted ability: ChangeArtsToAbi sets it to 1, ChangeAbiToArts clears it,
 * and OffersConversion tests it.
 */
#include "menu/rules/ArtsConversion.h"

#include <algorithm>

namespace WideView {
using T = ITEM::EITEMTYPE;

int ConvertedAbilityExp(int before) {
    switch (before) {
        case 5:
            return 3;
        case 6:
            return 10;
        case 7:
            return 20;
        case 8:
            return 40;
        case 9:
            return 90;
        case 10:
            return 160;
        default:
            return 0;
    }
}

void ChangeArtsToAbi(ITEM::ItemData& arts) {
    arts.TYPE = T::SOULFUL;
    arts.SOULABILITY.ESOULABITYPE = ITEM::ESOULABITYPE::PASSIVE_AWAKE;
    int bits = 0;
    for (const SoulChainInIDs& from : arts.SOULUNION.FromSPIDs) bits += from.Count;
    // Soul bits with counts 2 and 1 give 4 slots.
    arts.SOULABILITY.SLOT = 1 + bits;
    arts.ENHANCECOUNT = 1;
    // Kept because LV is overwritten next, while the use count depends on the old level: arts of
    // level 6 become level 3 with EXP 10. Levels below 4 would give 0 or less, so check
    // OffersConversion first.
    const int before = arts.LV;
    arts.LV = before - 3;
    arts.EXP = ConvertedAbilityExp(before);
    ITEM::SPItemData result;
    result.COUNT = 1;
    result.LV = before - 3;
    result.ESPTYPE = ESPTYPE::NORMAL;
    result.ESPID = arts.SOULUNION.ToSPID;
    result.ETARGETTYPE = ETARGETTYPE::NO;
    result.ENHANCE_SEQ = 0;
    arts.SPDATAs = {result};
    arts.UNIONSWITCH = false;
}

void ChangeAbiToArts(ITEM::ItemData& ability, bool mayWearMore) {
    ability.UNIONSWITCH = false;
    ability.TYPE = T::UNION;
    ability.SOULABILITY.ESOULABITYPE = ITEM::ESOULABITYPE::NO;
    ability.SOULABILITY.SLOT = 0;
    ability.ENHANCECOUNT = 0;
    ability.UNIONSWITCH = mayWearMore;
    ability.SPDATAs.clear();
}

bool OffersConversion(const std::vector<ITEM::ItemData>& owned, const ITEM::ItemData& item) {
    const bool arts = item.TYPE == T::UNION && item.LV >= 4;
    const bool converted = item.TYPE == T::SOULFUL && item.ENHANCECOUNT >= 1;
    if (!arts && !converted) return false;
    const auto same = std::ranges::count_if(
        owned, [&](const ITEM::ItemData& d) { return d.ITEMID == item.ITEMID && d.LEARNINGID == item.LEARNINGID; });
    // The item itself is in the count, so a second copy withdraws the offer.
    return same == 1;
}
}  // namespace WideView
