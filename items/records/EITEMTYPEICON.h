/*
 * Keeps the icon families in one macro list, expanded once into the enum and once into the table
 * that EnumTraits returns. A family added to the list therefore reaches both without a second
 * edit. Each row carries its own number, so moving a row changes the table order but not the
 * value.
 */
#pragma once
// Icon family of a catalogue entry; SHOOT1 weapons take their rare bonus on TEC.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
// clang-format off
#define SV_EITEMTYPEICON_VALUES(X_) \
    X_(PUNCH, 0)                    \
    X_(KICK, 1)                     \
    X_(SLASH, 2)                    \
    X_(THRUST, 3)                   \
    X_(STRIKE, 4)                   \
    X_(SHOOT1, 5)                   \
    X_(SHOOT2, 6)                   \
    X_(TECKIT1, 7)                  \
    X_(TECKIT2, 8)                  \
    X_(PSYSTON, 9)                  \
    X_(PSYGEM, 10)                  \
    X_(ARMOR1, 11)                  \
    X_(ARMOR2, 12)                  \
    X_(ACCE1, 13)                   \
    X_(ACCE2, 14)                   \
    X_(SOULBIT1, 15)                \
    X_(SOULBIT2, 16)                \
    X_(SOULBIT3, 17)                \
    X_(SOULBIT4, 18)                \
    X_(SOULBIT5, 19)                \
    X_(SOULFUL1, 20)                \
    X_(SOULFUL2, 21)                \
    X_(SOULFUL3, 22)                \
    X_(SOULFUL4, 23)                \
    X_(SOULFUL5, 24)                \
    X_(SOULFUL6, 25)                \
    X_(SOULFUL7, 26)                \
    X_(SOULFUL8, 27)                \
    X_(SOULFUL9, 28)                \
    X_(UNION1, 29)                  \
    X_(UNION2, 30)                  \
    X_(UNION3, 31)                  \
    X_(UNION4, 32)                  \
    X_(UNION5, 33)                  \
    X_(UNION6, 34)                  \
    X_(UNION7, 35)                  \
    X_(UNION8, 36)                  \
    X_(UNION9, 37)                  \
    X_(UTSUWA, 38)                  \
    X_(USE_POTION1, 39)             \
    X_(USE_POTION2, 40)             \
    X_(USE_POTION3, 41)             \
    X_(USE_POTION4, 42)             \
    X_(USE_FOOD1, 43)               \
    X_(USE_FOOD2, 44)               \
    X_(USE_FOOD3, 45)               \
    X_(USE_FOOD4, 46)               \
    X_(USE_FOOD5, 47)               \
    X_(USE_FOOD6, 48)               \
    X_(USE_DRINK1, 49)              \
    X_(USE_DRINK2, 50)              \
    X_(USE_DRINK3, 51)              \
    X_(USE_DRINK4, 52)              \
    X_(USE_MEDIC1, 53)              \
    X_(USE_MEDIC2, 54)              \
    X_(USE_MEDIC3, 55)              \
    X_(USE_MEDIC4, 56)              \
    X_(USE_TOOL1, 57)               \
    X_(USE_TOOL2, 58)               \
    X_(USE_TOOL3, 59)               \
    X_(USE_TOOL4, 60)
// clang-format on
enum class EITEMTYPEICON : std::int32_t { SV_EITEMTYPEICON_VALUES(SV_ENUM_VALUE) };
}  // namespace ITEM

// The specialisation stands outside namespace ITEM because the EnumTraits template it specialises
// is global, and it has to follow the enum it names.
template <>
struct EnumTraits<ITEM::EITEMTYPEICON> {
    // Returns a view, not a copy; callers get the rows in list order, from PUNCH at 0 to USE_TOOL4
    // at 60.
    static std::span<const EnumEntry<ITEM::EITEMTYPEICON>> Entries() {
        using E = ITEM::EITEMTYPEICON;
        // The array length is deduced from the list, so a new row widens the span by itself. Being
        // static, the array outlives the call that returns a view of it. A number used twice would
        // still compile, leaving two names for one value.
        static constexpr EnumEntry<ITEM::EITEMTYPEICON> entries[] = {SV_EITEMTYPEICON_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
