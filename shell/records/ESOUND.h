#pragma once
// Music volume option. Saves store the number (SoulData::ESOUND).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ESOUND : std::int32_t { MIN = 0, MID = 1, MAX = 2 };

template <>
struct EnumTraits<ESOUND> {
    static std::span<const EnumEntry<ESOUND>> Entries() {
        using E = ESOUND;
        static constexpr EnumEntry<E> k[] = {{E::MIN, "MIN"}, {E::MID, "MID"}, {E::MAX, "MAX"}};
        return k;
    }
};
