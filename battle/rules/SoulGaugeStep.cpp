/*
 * Moves the shown value one step towards the target without passing it.
 */
#include "battle/rules/SoulGaugeStep.h"

int SoulGaugeStep(int shown, int target) {
    if (shown == target) return shown;
    const int gap = target > shown ? target - shown : shown - target;
    // A gap of 21 moves by 10, a gap of 20 by 1.
    const int step = gap > 20 ? gap / 2 : 1;
    return target > shown ? shown + step : shown - step;
}
