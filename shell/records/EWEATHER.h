#pragma once
// Weather; RAIN and SNOW change the dungeon map and rooms. Saves store the number (SoulData::EWEATHER).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class EWEATHER : std::int32_t { SUNNY = 0, RAIN = 1, SNOW = 2, FOG = 3 };

template <>
struct EnumTraits<EWEATHER> {
    static std::span<const EnumEntry<EWEATHER>> Entries() {
        using E = EWEATHER;
        static constexpr EnumEntry<E> k[] = {{E::SUNNY, "SUNNY"}, {E::RAIN, "RAIN"}, {E::SNOW, "SNOW"}, {E::FOG, "FOG"}};
        return k;
    }
};
