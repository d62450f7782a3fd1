#pragma once
// Weather; RAIN and SNOW change the dungeon map and rooms. Saves store the number (SoulData::EWEATHER).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EWEATHER_VALUES(X_)                      \
    X_(SUNNY, 0) X_(RAIN, 1) X_(SNOW, 2) X_(FOG, 3)
// clang-format on
enum class EWEATHER : std::int32_t { SV_EWEATHER_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<EWEATHER> {
    static std::span<const EnumEntry<EWEATHER>> Entries() {
        using E = EWEATHER;
        static constexpr EnumEntry<E> k[] = {SV_EWEATHER_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
