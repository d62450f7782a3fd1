#pragma once
// The speed type of a card: its own (the table) or a deck entry's.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ESPTYPE : std::int32_t {
    NORMAL = 0,
    QUICK = 1,
    HEAVY = 2,
    DIRTY = 3,
};

template <>
struct EnumTraits<ESPTYPE> {
    static std::span<const EnumEntry<ESPTYPE>> Entries() {
        static constexpr EnumEntry<ESPTYPE> entries[] = {
            {ESPTYPE::NORMAL, "NORMAL"},
            {ESPTYPE::QUICK, "QUICK"},
            {ESPTYPE::HEAVY, "HEAVY"},
            {ESPTYPE::DIRTY, "DIRTY"},
        };
        return entries;
    }
};
