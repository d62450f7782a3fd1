#pragma once
// How a hit target reacts. Owned by ActionManager (aliased there); kept apart so the card table can
// include it without the battle actor.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class EDAMGETYPE : std::int32_t {
    NOMAL = 0,
    MIDDLE = 1,
    DOWN = 2,
    DEBUFF = 3,
    GURD = 4,
    SHAGAMI = 5,
    KIRIMOMI = 6,
    FUTTOBI = 7,
    LOW = 8,
    LOW_UP = 9,
    SHOOTING = 10,
    MINI = 11,
    NONE = 12,
};

template <>
struct EnumTraits<EDAMGETYPE> {
    static std::span<const EnumEntry<EDAMGETYPE>> Entries() {
        static constexpr EnumEntry<EDAMGETYPE> entries[] = {
            {EDAMGETYPE::NOMAL, "NOMAL"},
            {EDAMGETYPE::MIDDLE, "MIDDLE"},
            {EDAMGETYPE::DOWN, "DOWN"},
            {EDAMGETYPE::DEBUFF, "DEBUFF"},
            {EDAMGETYPE::GURD, "GURD"},
            {EDAMGETYPE::SHAGAMI, "SHAGAMI"},
            {EDAMGETYPE::KIRIMOMI, "KIRIMOMI"},
            {EDAMGETYPE::FUTTOBI, "FUTTOBI"},
            {EDAMGETYPE::LOW, "LOW"},
            {EDAMGETYPE::LOW_UP, "LOW_UP"},
            {EDAMGETYPE::SHOOTING, "SHOOTING"},
            {EDAMGETYPE::MINI, "MINI"},
            {EDAMGETYPE::NONE, "NONE"},
        };
        return entries;
    }
};
