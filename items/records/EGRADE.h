/*
 * Defines the grades once, as a macro list that feeds both the enum and its EnumTraits table, so
 * the two stay in step. The numbers matter beyond naming: SetGrade multiplies them by 10000 to
 * build ordering keys.
 */
#pragma once
// Rarity of an item.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
// clang-format off
#define SV_EGRADE_VALUES(X_) \
    X_(D, 0)                 \
    X_(C, 1)                 \
    X_(B, 2)                 \
    X_(A, 3)                 \
    X_(AA, 4)                \
    X_(AAA, 5)               \
    X_(S, 6)                 \
    X_(SS, 7)                \
    X_(SSS, 8)               \
    X_(X, 9)                 \
    X_(XX, 10)               \
    X_(XXX, 11)              \
    X_(OVER, 12)
// clang-format on
enum class EGRADE : std::int32_t { SV_EGRADE_VALUES(SV_ENUM_VALUE) };
}  // namespace ITEM

template <>
struct EnumTraits<ITEM::EGRADE> {
    static std::span<const EnumEntry<ITEM::EGRADE>> Entries() {
        using E = ITEM::EGRADE;
        // Static storage keeps the returned span valid after the call.
        static constexpr EnumEntry<ITEM::EGRADE> entries[] = {SV_EGRADE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
