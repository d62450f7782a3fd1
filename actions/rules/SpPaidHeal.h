#pragma once
// The heals that cost their caster SP at every hit event, and what a hit of one does when SP runs short:
// partial SP heals in proportion, none at all leaves the hit empty.
#include "cards/records/ESPID.h"
#include "cards/records/KIND.h"

namespace SpPaidHeal {

bool PaysPerHit(KIND kind, ESPID card);

struct Payment {
    int sp = 0;             // the caster's SP afterwards
    float mag = 0;          // the card's power for this hit
    float effectScale = 1;  // the hit effect's scale factor
    bool empty = false;     // no effect, no sound, "EMPTY" over the caster
};
Payment Pay(int sp, int cost, float mag);

}  // namespace SpPaidHeal
