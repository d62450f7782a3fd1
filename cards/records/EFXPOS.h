#pragma once
// Where an action's effect is placed.
// Owned by SPManager (aliased there); kept apart so records can include it alone.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class EFXPOS : std::int32_t {
    SELF = 0,
    NEAR = 1,
    TARGET = 2,
    SELF_LEFT = 3,
    SELF_RIGHT = 4,
    SELF_OVER = 5,
    SELF_UNDER = 6,
    SELF_HEAD = 7,
    SELF_FOOT = 8,
    SELF_STAY = 9,
    SELF_FOOT_STAY = 10,
    NEAR_STAY = 11,
    RANGE = 12,
    TARGET_OVER = 13,
    SELF_RANGE = 14,
    TARGET_RANDOM = 15,
    SELF_TO_TARGET = 16,
    TARGET_WITH = 17,
    SELF_TO_TARGET_HORMING = 18,
    SELF_WITH = 19,
};

template <>
struct EnumTraits<EFXPOS> {
    static std::span<const EnumEntry<EFXPOS>> Entries() {
        static constexpr EnumEntry<EFXPOS> entries[] = {
            {EFXPOS::SELF, "SELF"},
            {EFXPOS::NEAR, "NEAR"},
            {EFXPOS::TARGET, "TARGET"},
            {EFXPOS::SELF_LEFT, "SELF_LEFT"},
            {EFXPOS::SELF_RIGHT, "SELF_RIGHT"},
            {EFXPOS::SELF_OVER, "SELF_OVER"},
            {EFXPOS::SELF_UNDER, "SELF_UNDER"},
            {EFXPOS::SELF_HEAD, "SELF_HEAD"},
            {EFXPOS::SELF_FOOT, "SELF_FOOT"},
            {EFXPOS::SELF_STAY, "SELF_STAY"},
            {EFXPOS::SELF_FOOT_STAY, "SELF_FOOT_STAY"},
            {EFXPOS::NEAR_STAY, "NEAR_STAY"},
            {EFXPOS::RANGE, "RANGE"},
            {EFXPOS::TARGET_OVER, "TARGET_OVER"},
            {EFXPOS::SELF_RANGE, "SELF_RANGE"},
            {EFXPOS::TARGET_RANDOM, "TARGET_RANDOM"},
            {EFXPOS::SELF_TO_TARGET, "SELF_TO_TARGET"},
            {EFXPOS::TARGET_WITH, "TARGET_WITH"},
            {EFXPOS::SELF_TO_TARGET_HORMING, "SELF_TO_TARGET_HORMING"},
            {EFXPOS::SELF_WITH, "SELF_WITH"},
        };
        return entries;
    }
};
