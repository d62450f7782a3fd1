/*
 * With the default rounding mode, 1 of 8 is 12.5 and gives 12.
 */
#include "battle/rules/BreakPercent.h"

#include <cmath>

int BreakPercent(int brk, int max) {
    if (max <= 0) return 0;
    return static_cast<int>(std::nearbyint(static_cast<float>(brk) / static_cast<float>(max) * 100.0f));
}
