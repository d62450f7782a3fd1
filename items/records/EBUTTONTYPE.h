#pragma once
// The kind of a list entry, by the slot list it belongs to.
#include <cstdint>

namespace ITEM {
enum class EBUTTONTYPE : std::int32_t {
    EQUIP_WEAPON = 0,
    EQUIP_OTHER1 = 1,
    EQUIP_ARMOR = 2,
    EQUIP_OTHER2 = 3,
    EQUIP_ACCESSORY = 4,
    EQUIP_SOULABI = 5,
    EQUIP_SOULBIT = 6,
    EQUIP_OTHER4 = 7,
    ITEM = 8,
    EQUIP_OTHER5 = 9,
    EQUIP_OTHER6 = 10,
    EQUIP_OTHER7 = 11,
    EQUIP_OTHER8 = 12,
    STATSU = 13,
    SOULFUL = 14,
    UNION = 15,
    UTSUWA = 16,
};
}  // namespace ITEM
