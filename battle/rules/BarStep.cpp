/*
 * A gap of 21 moves by 10 and a gap of 20 by 1, so the target is never overshot.
 */
#include "battle/rules/BarStep.h"

int BarStep(int value, int target) {
    if (target < value) return value - (value - target > 20 ? (value - target) / 2 : 1);
    if (target > value) return value + (target - value > 20 ? (target - value) / 2 : 1);
    return value;
}
