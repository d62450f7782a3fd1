#pragma once
// Size of the screen-crack effect of a hit.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ECRACKTYPE : std::int32_t {
    NO = 0,
    S = 1,
    M = 2,
};

template <>
struct EnumTraits<ECRACKTYPE> {
    static std::span<const EnumEntry<ECRACKTYPE>> Entries() {
        static constexpr EnumEntry<ECRACKTYPE> entries[] = {
            {ECRACKTYPE::NO, "NO"},
            {ECRACKTYPE::S, "S"},
            {ECRACKTYPE::M, "M"},
        };
        return entries;
    }
};
