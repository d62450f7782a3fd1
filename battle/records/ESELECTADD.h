#pragma once
// Why a battle card earned an extra action point. Callers pass the number; the card's caption table
// (battle/rules/SelectAddCaption) gives its word and placement.
#include <cstdint>

enum class ESELECTADD : std::int32_t {
    FINISH = 0,
    WEAK = 1,
    GURD = 2,
    BREAK = 3,
    FATAL = 4,
    CRITICAL = 5,
    EXTRA = 6,
    REVERSE = 7,
    CHARGE = 8,
    OVERKILL = 9,
    HEAL = 10,
    SUPPORT = 11,
    DEBUFF = 12,
    DODGE = 13,
};
