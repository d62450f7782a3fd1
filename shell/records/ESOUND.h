#pragma once
// Music volume option. Saves store the number (SoulData::ESOUND).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ESOUND_VALUES(X_)         \
    X_(MIN, 0) X_(MID, 1) X_(MAX, 2)
// clang-format on
enum class ESOUND : std::int32_t { SV_ESOUND_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ESOUND> {
    static std::span<const EnumEntry<ESOUND>> Entries() {
        using E = ESOUND;
        static constexpr EnumEntry<E> k[] = {SV_ESOUND_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
