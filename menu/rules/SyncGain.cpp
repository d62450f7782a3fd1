/*
 * Computes the sync gain of a battle, counts the bonuses it opens and splits it into steps of a
 * hundredth for the count-up.
 */
#include "menu/rules/SyncGain.h"

#include <cmath>

#include "engine/core/NumberFormat.h"

namespace SyncGain {
bool IsHalfGainDriver(int ITEMID) { return ITEMID == 1594 || ITEMID == 3075 || ITEMID == 3078 || ITEMID == 3079; }

float Gain(float average, float rate, float exp, bool halfGain, bool gainRing) {
    const float a = average, t = rate;
    float e = exp;
    float g = 0;
    if (t < 10) {
        g = a * 5;
    } else if (t < 20) {
        g = a * 4;
    } else if (t < 50) {
        g = a * 1.5f;
    } else if (t < 100.1f) {
        const float f = t / -100.0f + 1.0f + 0.4f;  // in this order, as the shown gains were tuned
        g = a * f;
        e = e * f;
    }
    // The cap comes before the EXP and the factors, so the result can pass 10. An average of 3 at
    // rate 5 gives 15, capped to 10; EXP 2 makes 12, halving 6, and the ring 9.
    if (g > 10) g = 10;
    g = g + e;
    if (halfGain) g = g * 0.5f;
    if (gainRing) g = g * 1.5f;
    if (g < 0.01f) g = 0.01f;
    g = std::floor(g * 100.0f) / 100.0f;
    float back = 0;
    return NumberFormat::TryParse(NumberFormat::Custom(g, "0.00"), back) ? back : g;
}

bool TriesOverSync(float DP_SYNCRATE_MAX, int TotalTurnCount) { return DP_SYNCRATE_MAX > 0.06f || TotalTurnCount >= 3; }

int NewBonuses(const std::vector<ITEM::SyncBounus>& bonuses, float rate, float gain) {
    const float top = rate + gain;
    int n = 0;
    for (const auto& b : bonuses)
        if (rate < b.CON_SYNCRATE && b.CON_SYNCRATE <= top) ++n;
    return n;
}

int CountUpSteps(float gain) {
    const float steps = gain * 100.0f;
    int i = 0;
    while (steps > static_cast<float>(i)) ++i;
    return i;
}

float CountUpValue(float rate, int i) { return static_cast<float>(i + 1) / 100.0f + rate; }
}  // namespace SyncGain
