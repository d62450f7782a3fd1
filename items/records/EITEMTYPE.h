#pragma once
// Kind of an item. Stackable: USE, USE_BATTLE, OTHER, ENHANCE; gear: WEAPON, ARMOR_A, ARMOR_B, ACCE.
// SHOP is a list mode of the item screens, never an item's kind.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
// clang-format off
#define SV_EITEMTYPE_VALUES(X_) \
    X_(USE, 0)                  \
    X_(USE_BATTLE, 1)           \
    X_(WEAPON, 2)               \
    X_(ARMOR_A, 3)              \
    X_(ARMOR_B, 4)              \
    X_(ACCE, 5)                 \
    X_(SOULBIT, 6)              \
    X_(MATERIAL, 7)             \
    X_(OTHER, 8)                \
    X_(UNION, 9)                \
    X_(UTSUWA, 10)              \
    X_(SOULFUL, 11)             \
    X_(SOULABI, 12)             \
    X_(ENHANCE, 13)             \
    X_(SOULDRIVER, 14)          \
    X_(SHOP, 15)
// clang-format on
enum class EITEMTYPE : std::int32_t { SV_EITEMTYPE_VALUES(SV_ENUM_VALUE) };
}  // namespace ITEM

template <>
struct EnumTraits<ITEM::EITEMTYPE> {
    static std::span<const EnumEntry<ITEM::EITEMTYPE>> Entries() {
        using E = ITEM::EITEMTYPE;
        static constexpr EnumEntry<ITEM::EITEMTYPE> entries[] = {SV_EITEMTYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
