#pragma once
// Time of day, set by the clock from the hour. Saves store the number (SoulData::ETIMECATEGORY).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ETIMECATEGORY : std::int32_t { NO = 0, DAY = 1, EVENING = 2, NIGHT = 3, MIDNIGHT = 4, EMORNING = 5 };

template <>
struct EnumTraits<ETIMECATEGORY> {
    static std::span<const EnumEntry<ETIMECATEGORY>> Entries() {
        using E = ETIMECATEGORY;
        static constexpr EnumEntry<E> k[] = {{E::NO, "NO"}, {E::DAY, "DAY"}, {E::EVENING, "EVENING"}, {E::NIGHT, "NIGHT"}, {E::MIDNIGHT, "MIDNIGHT"}, {E::EMORNING, "EMORNING"}};
        return k;
    }
};
