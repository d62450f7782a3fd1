/*
 * A soul of 94 gives 99, and 95 to 99 give 100.
 */
#include "battle/rules/EarnedPointSoul.h"

std::optional<int> EarnedPointSoul(int soul) {
    if (soul == 100) return std::nullopt;
    return soul <= 94 ? soul + 5 : 100;
}
