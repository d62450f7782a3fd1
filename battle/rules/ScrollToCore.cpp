/*
 * Computes a scroll position for a target row, clamped to 0 to 1.
 */
#include "battle/rules/ScrollToCore.h"

#include <algorithm>

float ScrollToCore(float content, float viewport, float targetHeight, float targetY, float alignment) {
    // Written as a negation so a NaN height returns 0 too; past it the divisor is positive.
    if (!(content > viewport)) return 0;
    float p = (content + targetY + targetHeight * alignment - viewport * alignment) / (content - viewport);
    return std::clamp(p, 0.0f, 1.0f);
}
