/*
 * Defines the effect positions and their name table from one list, expanded once for the
 * enumerators and once for the entries, so the two can't drift apart.
 */
#pragma once
// Where an action's effect is placed.
// Owned by SPManager (aliased there); kept apart so records can include it alone.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EFXPOS_VALUES(X_)       \
    X_(SELF, 0)                    \
    X_(NEAR, 1)                    \
    X_(TARGET, 2)                  \
    X_(SELF_LEFT, 3)               \
    X_(SELF_RIGHT, 4)              \
    X_(SELF_OVER, 5)               \
    X_(SELF_UNDER, 6)              \
    X_(SELF_HEAD, 7)               \
    X_(SELF_FOOT, 8)               \
    X_(SELF_STAY, 9)               \
    X_(SELF_FOOT_STAY, 10)         \
    X_(NEAR_STAY, 11)              \
    X_(RANGE, 12)                  \
    X_(TARGET_OVER, 13)            \
    X_(SELF_RANGE, 14)             \
    X_(TARGET_RANDOM, 15)          \
    X_(SELF_TO_TARGET, 16)         \
    X_(TARGET_WITH, 17)            \
    X_(SELF_TO_TARGET_HORMING, 18) \
    X_(SELF_WITH, 19)
// clang-format on
enum class EFXPOS : std::int32_t { SV_EFXPOS_VALUES(SV_ENUM_VALUE) };

// The card table is written with enum names, so renaming a value also changes what its file must
// contain.
template <>
struct EnumTraits<EFXPOS> {
    // The span views a static array and therefore stays valid after the return.
    static std::span<const EnumEntry<EFXPOS>> Entries() {
        using E = EFXPOS;
        static constexpr EnumEntry<EFXPOS> entries[] = {SV_EFXPOS_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
