#pragma once
// A deck entry's target override; cards apply SELF, RANGE and WISE.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ETARGETTYPE_VALUES(X_) \
    X_(NO, 0)                     \
    X_(SELF, 1)                   \
    X_(RANGE, 2)                  \
    X_(WISE, 3)                   \
    X_(DEATH, 4)                  \
    X_(RANDOM, 5)
// clang-format on
enum class ETARGETTYPE : std::int32_t { SV_ETARGETTYPE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ETARGETTYPE> {
    static std::span<const EnumEntry<ETARGETTYPE>> Entries() {
        using E = ETARGETTYPE;
        static constexpr EnumEntry<ETARGETTYPE> entries[] = {SV_ETARGETTYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
