/*
 * Formats short list texts from plain values, using an empty string wherever nothing is to be
 * shown.
 */
#include "items/rules/EntryTexts.h"

#include <cstdio>

namespace ITEM {

bool PassiveAbility(ESOULABITYPE k) {
    return k == ESOULABITYPE::PASSIVE || k == ESOULABITYPE::PASSIVE_AWAKE || k == ESOULABITYPE::PASSIVE_AWAKE_STATUS ||
           k == ESOULABITYPE::PASSIVE_AWAKE_AP || k == ESOULABITYPE::PASSIVE_AWAKE_SB_BONUS;
}

std::string AbilityCostText(const ItemData& item) {
    if (PassiveAbility(item.SOULABILITY.ESOULABITYPE)) return "";
    // These ids are tested before the general case, so their SPCOST is ignored.
    if (item.ITEMID == 4646 || item.ITEMID == 4651) return " 10";
    if (item.ITEMID == 4647 || item.ITEMID == 4652) return " 16";
    return " " + std::to_string(item.SOULABILITY.SPCOST);
}

std::string SlotRow(int slots) {
    std::string row;
    for (int i = 0; i < slots; ++i) row += "■";
    return row;
}

std::string CoolDownText(int minutes) {
    if (minutes <= 0) return "";
    char text[16];
    // Hours are not wrapped into days: 125 minutes give "02:05" and 1500 give "25:00".
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

}  // namespace ITEM
