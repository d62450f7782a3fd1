#pragma once
// Size of the screen-crack effect of a hit.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ECRACKTYPE_VALUES(X_) \
    X_(NO, 0)                    \
    X_(S, 1)                     \
    X_(M, 2)
// clang-format on
enum class ECRACKTYPE : std::int32_t { SV_ECRACKTYPE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ECRACKTYPE> {
    static std::span<const EnumEntry<ECRACKTYPE>> Entries() {
        using E = ECRACKTYPE;
        static constexpr EnumEntry<ECRACKTYPE> entries[] = {SV_ECRACKTYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
