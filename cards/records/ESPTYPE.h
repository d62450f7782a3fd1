#pragma once
// The speed type of a card: its own (the table) or a deck entry's.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ESPTYPE_VALUES(X_) \
    X_(NORMAL, 0)             \
    X_(QUICK, 1)              \
    X_(HEAVY, 2)              \
    X_(DIRTY, 3)
// clang-format on
enum class ESPTYPE : std::int32_t { SV_ESPTYPE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ESPTYPE> {
    static std::span<const EnumEntry<ESPTYPE>> Entries() {
        using E = ESPTYPE;
        static constexpr EnumEntry<ESPTYPE> entries[] = {SV_ESPTYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
