#pragma once
// Time of day, set by the clock from the hour. Saves store the number (SoulData::ETIMECATEGORY).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ETIMECATEGORY_VALUES(X_)                                                  \
    X_(NO, 0) X_(DAY, 1) X_(EVENING, 2) X_(NIGHT, 3) X_(MIDNIGHT, 4) X_(EMORNING, 5)
// clang-format on
enum class ETIMECATEGORY : std::int32_t { SV_ETIMECATEGORY_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ETIMECATEGORY> {
    static std::span<const EnumEntry<ETIMECATEGORY>> Entries() {
        using E = ETIMECATEGORY;
        static constexpr EnumEntry<E> k[] = {SV_ETIMECATEGORY_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
