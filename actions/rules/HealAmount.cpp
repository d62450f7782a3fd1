/*
 * Works out how much a heal restores and applies it to HP. Compute gets the strength from Mag,
 * picks one of three formulas by card and rounds the result into 0 to 9999; Apply then caps the HP
 * at its maximum.
 */
#include "actions/rules/HealAmount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace {
// Heals whose soul-bit bonus applies and which heal nothing at a mag of 0.
bool IsPlainHeal(ESPID id) {
    switch (id) {
        case ESPID::CLEARMIND:
        case ESPID::HLWAVE:
        case ESPID::HEAL:
        case ESPID::MEGAHEAL:
        case ESPID::TERAHEAL:
        case ESPID::MEGAHLWAVE:
            return true;
        default:
            return false;
    }
}
}  // namespace

float HealAmount::Mag(const HealInput& in) {
    float mag = in.mag;
    // The level bonus falls on the last hit only: TotalMag 40 at LV 3 adds 0.4.
    if (in.TotalHit == in.coshit && in.LV > 1) mag += in.TotalMag * 0.5f / 100 * static_cast<float>(in.LV - 1);
    return mag;
}

int HealAmount::Compute(const HealInput& in, RandomSource& rng) {
    const float mag = Mag(in);
    const float sb = in.sbBonus ? 1 + static_cast<float>(in.deckCount) / 100 : 1.0f;
    const float h0 = (static_cast<float>(in.P) + in.H) * 2;
    const float lv = static_cast<float>(in.LV) * 0.2f;
    float heal = 0;
    // These restore exactly VALUE, with no random draw.
    if (in.eSPID == ESPID::FOODVALUEHEAL || in.eSPID == ESPID::REPAIRKIT) {
        heal = static_cast<float>(in.VALUE);
    } else if (IsPlainHeal(in.eSPID)) {
        if (mag > 0) {
            // With P 50, H 10, mag 1, LV 2 and range 1, h0 is 120 and h is 120 + 48 = 168 before
            // the 10% spread. The deck bonus scales only the 48.
            const float h = h0 + sb * (in.range * (h0 * mag * lv));
            heal = rng.Range(0.9f * h, 1.1f * h);
        }
    } else {
        // Unlike a plain heal, these still restore about h0 when mag is 0, and take no deck bonus.
        const float h = h0 + in.range * (h0 * mag * lv);
        heal = rng.Range(0.9f * h, 1.1f * h);
    }
    return std::clamp(static_cast<int>(std::nearbyint(heal)), 0, 9999);
}

int HealAmount::Apply(int HP, int amount, int maxHP) { return std::min(HP + amount, maxHP); }
