/*
 * Turns a random roll into a drop slot, and amounts of money and soul fragments into icon counts.
 */
#include "actions/rules/DropRoll.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace DropRoll {

// A higher bound cuts only the low, empty end of the roll: from 0, UR takes 40 of 1000 values,
// from 200 it takes 40 of 800.
int LowerBound(int dropUp, bool strangeGate) { return strangeGate ? dropUp + 200 : dropUp; }

int Roll(RandomSource& random, int dropUp, bool strangeGate) {
    return random.Range(LowerBound(dropUp, strangeGate), 1000);
}

Slot SlotOf(int r) {
    if (r < 720) return Slot::NONE;
    if (r < 820) return Slot::N;
    if (r < 900) return Slot::R;
    if (r < 960) return Slot::SR;
    return Slot::UR;
}

Coins CoinsFor(int yen) {
    Coins c;
    // The limits are exclusive and remainders are dropped: 100 yen gives 10 coins of look 0, 101
    // gives one of look 1, and 250 gives two. Below 10 yen the division yields 0, which is raised
    // to 1.
    if (yen > 10000) {
        c = {yen / 10000, 3};
    } else if (yen > 1000) {
        c = {yen / 1000, 2};
    } else if (yen > 100) {
        c = {yen / 100, 1};
    } else {
        c = {yen / 10, 0};
    }
    if (c.count <= 0) c.count = 1;
    return c;
}

int SoulFragmentIcons(int sf) { return std::clamp(sf, 0, 60); }

}  // namespace DropRoll
