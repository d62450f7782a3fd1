/*
 * Pure arithmetic on layer positions and speeds: PlacedLayerX moves a strip by one step and lets
 * WrapLayerX bring it back into range, while PlanSlowDown only lists speeds.
 */
#include "world/rules/BackdropScroll.h"

#include <cmath>

float WrapLayerX(float x, float speed) {
    if (speed < 0 && x < -kBackdropPeriod) return 0;
    if (speed > 0 && x > 0) return -kBackdropPeriod;
    return x;
}

float PlacedLayerX(float currentX, float speed, bool zeropos, bool first) {
    if (zeropos || speed == 0) return 0;
    if (first) return -500;
    return WrapLayerX(currentX + speed, speed);
}

SlowDown PlanSlowDown(float speed, bool farLayer) {
    SlowDown plan;
    if (farLayer) {
        float s0 = speed;
        while (std::fabs(speed) > std::fabs(s0) / 2) {
            speed /= 2;
            plan.speeds.push_back(speed);
        }
        plan.autoAfter = true;
        plan.speedAfter = s0;
        return plan;
    }
    // Speed 10 gives 5, 2.5 and 1.25; speed 2 gives an empty list.
    while (speed > 2) {
        speed /= 2;
        plan.speeds.push_back(speed);
    }
    return plan;
}
