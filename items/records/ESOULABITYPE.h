/*
 * Keeps one list of names and numbers and expands it twice: into the enumerators of ESOULABITYPE,
 * and into the table that EnumTraits hands out for them. A kind added to the list therefore
 * reaches the enum and the table together. The numbers are written out, 0 to 41 without a gap,
 * rather than left to follow from a line's position.
 */
#pragma once
// Kind of an item's ability; NO marks a plain art.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
// clang-format off
#define SV_ESOULABITYPE_VALUES(X_)  \
    X_(ADD, 0)                      \
    X_(LV, 1)                       \
    X_(LVx, 2)                      \
    X_(SELECT, 3)                   \
    X_(CHAIN, 4)                    \
    X_(CHANGE, 5)                   \
    X_(RANGE, 6)                    \
    X_(SOULDRIVE, 7)                \
    X_(LVD, 8)                      \
    X_(LVDx, 9)                     \
    X_(HEAL_HP, 10)                 \
    X_(NO, 11)                      \
    X_(HEAL_SP, 12)                 \
    X_(REMOVE_DEBUFF, 13)           \
    X_(REMOVE_POISON, 14)           \
    X_(REMOVE_YAKEDO, 15)           \
    X_(REMOVE_TOKETSU, 16)          \
    X_(REMOVE_KANDEN, 17)           \
    X_(REMOVE_WORM, 18)             \
    X_(BRAKE, 19)                   \
    X_(HEAL_HP_VALUE, 20)           \
    X_(HEAL_SP_VALUE, 21)           \
    X_(FORCE, 22)                   \
    X_(FILL, 23)                    \
    X_(PASSIVE, 24)                 \
    X_(PASSIVE_AWAKE, 25)           \
    X_(REPLACE, 26)                 \
    X_(REMOVE, 27)                  \
    X_(REMOVE_ALL, 28)              \
    X_(REPLACE_AP, 29)              \
    X_(PASSIVE_AWAKE_STATUS, 30)    \
    X_(PASSIVE_AP_STATUS, 31)       \
    X_(PASSIVE_AP_DEBUFF_CLEAR, 32) \
    X_(AP, 33)                      \
    X_(ALTANATE, 34)                \
    X_(REINFORCE, 35)               \
    X_(BUFF, 36)                    \
    X_(DECOY, 37)                   \
    X_(BAILOUT, 38)                 \
    X_(OVERCLOCK, 39)               \
    X_(PASSIVE_AWAKE_AP, 40)        \
    X_(PASSIVE_AWAKE_SB_BONUS, 41)
// clang-format on
enum class ESOULABITYPE : std::int32_t { SV_ESOULABITYPE_VALUES(SV_ENUM_VALUE) };
}  // namespace ITEM

// A specialisation has to stand in a namespace that encloses the primary template, so ITEM is
// closed before it.
template <>
struct EnumTraits<ITEM::ESOULABITYPE> {
    static std::span<const EnumEntry<ITEM::ESOULABITYPE>> Entries() {
        using E = ITEM::ESOULABITYPE;
        // The array must be static: the returned span only points at it, and an automatic array
        // would be gone once the function returned.
        static constexpr EnumEntry<ITEM::ESOULABITYPE> entries[] = {SV_ESOULABITYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
