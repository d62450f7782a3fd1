#pragma once
// An equipment or vessel slot, and the wide-view list it opens. Kept in ItemData.equipMenu; saves store
// the number, so the values are fixed. MainManager aliases it.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace MAIN {
// clang-format off
#define SV_EquipMenu_VALUES(X_) \
    X_(MW, 0)                   \
    X_(SW, 1)                   \
    X_(AR1, 2)                  \
    X_(AR2, 3)                  \
    X_(AC1, 4)                  \
    X_(AC2, 5)                  \
    X_(STATUS, 6)               \
    X_(SB1, 7)                  \
    X_(SB2, 8)                  \
    X_(SB3, 9)                  \
    X_(SB4, 10)                 \
    X_(SF, 11)                  \
    X_(UN, 12)                  \
    X_(UT, 13)                  \
    X_(SB5, 14)
// clang-format on
enum class EquipMenu : std::int32_t { SV_EquipMenu_VALUES(SV_ENUM_VALUE) };
}  // namespace MAIN

template <>
struct EnumTraits<MAIN::EquipMenu> {
    static std::span<const EnumEntry<MAIN::EquipMenu>> Entries() {
        using E = MAIN::EquipMenu;
        static constexpr EnumEntry<E> entries[] = {SV_EquipMenu_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
