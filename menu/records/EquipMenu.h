#pragma once
// An equipment or vessel slot, and the wide-view list it opens. Kept in ItemData.equipMenu; saves store
// the number, so the values are fixed. MainManager aliases it.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace MAIN {
enum class EquipMenu : std::int32_t {
    MW = 0,
    SW = 1,
    AR1 = 2,
    AR2 = 3,
    AC1 = 4,
    AC2 = 5,
    STATUS = 6,
    SB1 = 7,
    SB2 = 8,
    SB3 = 9,
    SB4 = 10,
    SF = 11,
    UN = 12,
    UT = 13,
    SB5 = 14,
};
}  // namespace MAIN

template <>
struct EnumTraits<MAIN::EquipMenu> {
    static std::span<const EnumEntry<MAIN::EquipMenu>> Entries() {
        using E = MAIN::EquipMenu;
        static constexpr EnumEntry<E> entries[] = {
            {E::MW, "MW"},   {E::SW, "SW"},   {E::AR1, "AR1"}, {E::AR2, "AR2"},       {E::AC1, "AC1"},
            {E::AC2, "AC2"}, {E::STATUS, "STATUS"}, {E::SB1, "SB1"}, {E::SB2, "SB2"}, {E::SB3, "SB3"},
            {E::SB4, "SB4"}, {E::SF, "SF"},   {E::UN, "UN"},   {E::UT, "UT"},         {E::SB5, "SB5"},
        };
        return entries;
    }
};
