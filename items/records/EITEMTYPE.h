#pragma once
// Kind of an item. Stackable: USE, USE_BATTLE, OTHER, ENHANCE; gear: WEAPON, ARMOR_A, ARMOR_B, ACCE.
// SHOP is a list mode of the item screens, never an item's kind.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
enum class EITEMTYPE : std::int32_t {
    USE = 0,
    USE_BATTLE = 1,
    WEAPON = 2,
    ARMOR_A = 3,
    ARMOR_B = 4,
    ACCE = 5,
    SOULBIT = 6,
    MATERIAL = 7,
    OTHER = 8,
    UNION = 9,
    UTSUWA = 10,
    SOULFUL = 11,
    SOULABI = 12,
    ENHANCE = 13,
    SOULDRIVER = 14,
    SHOP = 15,
};
}  // namespace ITEM

template <>
struct EnumTraits<ITEM::EITEMTYPE> {
    static std::span<const EnumEntry<ITEM::EITEMTYPE>> Entries() {
        static constexpr EnumEntry<ITEM::EITEMTYPE> entries[] = {
            {ITEM::EITEMTYPE::USE, "USE"},
            {ITEM::EITEMTYPE::USE_BATTLE, "USE_BATTLE"},
            {ITEM::EITEMTYPE::WEAPON, "WEAPON"},
            {ITEM::EITEMTYPE::ARMOR_A, "ARMOR_A"},
            {ITEM::EITEMTYPE::ARMOR_B, "ARMOR_B"},
            {ITEM::EITEMTYPE::ACCE, "ACCE"},
            {ITEM::EITEMTYPE::SOULBIT, "SOULBIT"},
            {ITEM::EITEMTYPE::MATERIAL, "MATERIAL"},
            {ITEM::EITEMTYPE::OTHER, "OTHER"},
            {ITEM::EITEMTYPE::UNION, "UNION"},
            {ITEM::EITEMTYPE::UTSUWA, "UTSUWA"},
            {ITEM::EITEMTYPE::SOULFUL, "SOULFUL"},
            {ITEM::EITEMTYPE::SOULABI, "SOULABI"},
            {ITEM::EITEMTYPE::ENHANCE, "ENHANCE"},
            {ITEM::EITEMTYPE::SOULDRIVER, "SOULDRIVER"},
            {ITEM::EITEMTYPE::SHOP, "SHOP"},
        };
        return entries;
    }
};
