#pragma once
// Kind of an item effect or a driver's base stat. Saves store the number, so the order is fixed.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
// clang-format off
#define SV_VALUTYPE_VALUES(X_) \
    X_(EXP, 0)                 \
    X_(HPMAX, 1)               \
    X_(SPMAX, 2)               \
    X_(MAXITEM, 3)             \
    X_(HP, 4)                  \
    X_(SP, 5)                  \
    X_(DP, 6)                  \
    X_(EP, 7)                  \
    X_(FP, 8)                  \
    X_(TP, 9)                  \
    X_(ATK, 10)                \
    X_(DEF, 11)                \
    X_(PSY, 12)                \
    X_(TEC, 13)                \
    X_(SPD, 14)                \
    X_(LUK, 15)                \
    X_(WIL, 16)                \
    X_(LOV, 17)                \
    X_(CHA, 18)                \
    X_(HCK, 19)                \
    X_(ELEMF_ATK, 20)          \
    X_(ELEMI_ATK, 21)          \
    X_(ELEMV_ATK, 22)          \
    X_(ELEMW_ATK, 23)          \
    X_(ELEMG_ATK, 24)          \
    X_(ELEML_ATK, 25)          \
    X_(ELEMD_ATK, 26)          \
    X_(ELEMH_ATK, 27)          \
    X_(ELEMF_DEF, 28)          \
    X_(ELEMI_DEF, 29)          \
    X_(ELEMV_DEF, 30)          \
    X_(ELEMW_DEF, 31)          \
    X_(ELEMG_DEF, 32)          \
    X_(ELEML_DEF, 33)          \
    X_(ELEMD_DEF, 34)          \
    X_(ELEMH_DEF, 35)          \
    X_(SPheal, 36)             \
    X_(HATE, 37)               \
    X_(SOUL, 38)               \
    X_(BATTLESTORAGE, 39)      \
    X_(ABILITY, 40)            \
    X_(HPx, 41)                \
    X_(SPx, 42)                \
    X_(SOULx, 43)              \
    X_(ABISLOTMAX, 44)         \
    X_(AP, 45)                 \
    X_(ARTSMASTER, 46)         \
    X_(TO_SB, 47)              \
    X_(ANTI_POISON, 48)        \
    X_(ANTI_BURN, 49)          \
    X_(ANTI_FROZN, 50)         \
    X_(ANTI_SHOK, 51)          \
    X_(ANTI_WARM, 52)          \
    X_(ANTI_DARK, 53)          \
    X_(ANTI_PETRO, 54)         \
    X_(ANTI_DEATH, 55)         \
    X_(ANTI_BOM, 56)           \
    X_(ANTI_OIL, 57)           \
    X_(ANTI_ALL, 58)           \
    X_(ANTI_STATUS, 59)        \
    X_(LIVE, 60)               \
    X_(SYNCRATE, 61)           \
    X_(ALTANATE, 62)           \
    X_(ANTI_ALT, 63)
// clang-format on
enum class VALUTYPE : std::int32_t { SV_VALUTYPE_VALUES(SV_ENUM_VALUE) };
}  // namespace ITEM

template <>
struct EnumTraits<ITEM::VALUTYPE> {
    static std::span<const EnumEntry<ITEM::VALUTYPE>> Entries() {
        using E = ITEM::VALUTYPE;
        static constexpr EnumEntry<ITEM::VALUTYPE> entries[] = {SV_VALUTYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
