/*
 * A height of 200 with posAdjustY 0.1 lowers y by 20; a negative posAdjustY raises it.
 */
#include "battle/rules/EnemyHome.h"

Vector3 EnemyHome(Vector3 slot, float height, float posAdjustY) {
    return {slot.x, slot.y - height * posAdjustY, slot.z};
}
