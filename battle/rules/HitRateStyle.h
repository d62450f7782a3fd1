#pragma once
// How the hit counter dresses its damage rate: font size and colour by the first row the rate reaches
// (below 1 the template's own look stays), the rate as a whole percent, and how far the total label moves
// left for the digits of the damage.
#include <optional>

#include "engine/core/Color.h"

struct HitRateStyle {
    int fontSize;
    Color color;
};

std::optional<HitRateStyle> HitRateStyleFor(float rate);
int HitRatePercent(float rate);
float HitTotalShift(int damage);
