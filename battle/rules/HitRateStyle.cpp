/*
 * Turns a damage rate or a damage total into the hit counter's look, percent and label offset,
 * with no state kept between calls.
 */
#include "battle/rules/HitRateStyle.h"

#include <cmath>
#include <string>

std::optional<HitRateStyle> HitRateStyleFor(float rate) {
    // Rows run from the highest bound down because the first match returns: 3.2 misses 4 and takes
    // size 36.
    if (rate >= 4) return HitRateStyle{38, Color(1, 0.9f, 0.2f, 1)};
    if (rate >= 3) return HitRateStyle{36, Color(0.96f, 0.8f, 0, 1)};
    if (rate >= 2) return HitRateStyle{34, Color(0.925f, 0.7f, 0, 1)};
    if (rate >= 1.5f) return HitRateStyle{32, Color(0.825f, 0.6f, 0, 1)};
    if (rate >= 1) return HitRateStyle{30, Color(0.725f, 0.5f, 0, 1)};
    return std::nullopt;
}

int HitRatePercent(float rate) { return static_cast<int>(std::nearbyint(rate * 100.0f)); }

// Thirty units per character, so 1250 gives -120; a minus sign would count as a character too.
float HitTotalShift(int damage) { return -30.0f * static_cast<float>(std::to_string(damage).size()); }
