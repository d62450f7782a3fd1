/*
 * Works out what a bad-status card costs its player and returns the new HP and SP with the popup
 * text; the target is read only, so the caller must write the values back. Each kind has its own
 * formula, and most HP kinds share the hpLoss helper.
 */
#include "actions/rules/BadStatusDamage.h"

#include <cmath>

#include "engine/core/Random.h"

BadStatusResult BadStatusDamage::Compute(ESPID eSPID, int LV, bool locked, const BadStatusTarget& t,
                                         RandomSource& rng) {
    BadStatusResult r;
    // Starting from the current values means an unknown card returns them unchanged, with
    // `handled` false.
    r.HP = t.HP;
    r.SP = t.SP;
    auto hpLoss = [&](int d) {
        r.d = d;
        // HP stops at 0, but `d` and the text keep the full damage.
        r.HP = d >= t.HP ? 0 : t.HP - d;
        r.text = std::to_string(d);
        r.handled = true;
    };
    switch (eSPID) {
        case ESPID::DPOISON:
        case ESPID::DYAKEDO:
        case ESPID::DTOKETSU:
        case ESPID::DKANDEN: {
            // The order counts: the minimum of 1 is applied before doubling and the cap after it.
            // A maximum of 1000 gives 50; locked it gives 100, which is replaced by a draw from 65
            // to 69.
            int d = static_cast<int>(static_cast<float>(t.maxHP) * 0.05f);
            if (d == 0) d = 1;
            if (locked) d *= 2;
            // A strong body does not make the poison harsher.
            if (d > 70) d = rng.Range(65, 70);
            hpLoss(d);
            break;
        }
        case ESPID::DSLIP: {
            // A tenth of the maximum per level: LV 2 on 300 takes 60. This kind has no cap and no
            // minimum.
            int d = static_cast<int>(static_cast<float>(LV) / 10 * static_cast<float>(t.maxHP));
            if (locked) d *= 2;
            hpLoss(d);
            break;
        }
        case ESPID::DSOULWORM: {
            // LV 1 takes 10% of MAXSP and each further level 5% more; HP is untouched.
            int d = static_cast<int>((LV * 0.05 + 0.05) * t.MAXSP);
            if (locked) d *= 2;
            r.d = d;
            r.SP = d >= t.SP ? 0 : t.SP - d;
            r.text = "SP-" + std::to_string(d);
            r.handled = true;
            break;
        }
        case ESPID::DBOM: {
            // Based on current HP, not the maximum. Unlocked, 5 HP loses 2; locked, 2 HP loses 1.6
            // rounded to 2 and falls to 0.
            int d = static_cast<int>(std::nearbyint(static_cast<float>(t.HP) * (locked ? 0.8f : 0.4f)));
            r.d = d;
            r.HP = t.HP - d;
            r.text = std::to_string(d);
            r.handled = true;
            break;
        }
        // Unlocked it leaves 1 HP, so only a target already at 1 falls; locked it takes
        // everything.
        case ESPID::DDEATH: {
            if (locked)
                r.d = t.HP, r.HP = 0;
            else if (t.HP == 1)
                r.d = 1, r.HP = 0;
            else
                r.d = t.HP - 1, r.HP = 1;
            r.text = std::to_string(r.d);
            r.handled = true;
            break;
        }
        default:
            break;
    }
    return r;
}
