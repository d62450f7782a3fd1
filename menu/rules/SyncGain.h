#pragma once
// How much a member's sync rate with its soul driver rises after a won battle, and what the result row does
// with it. Worked in single precision throughout: the rounding of the shown gain depends on it.
#include <vector>

#include "items/records/SyncBounus.h"

namespace SyncGain {
constexpr int kGainRingITEMID = 3001;

// Drivers that gain half as fast: 1594, 3075, 3078 and 3079.
bool IsHalfGainDriver(int ITEMID);

// The gain for the battle's mean gain `average` at the current rate `rate` with the battle's EXP: by the rate's
// band (x5 below 10, x4 below 20, x1.5 below 50, x(1.4 - rate / 100) on mean and EXP below 100.1, nothing
// above), capped at 10 before the EXP is added, halved for a half-gain driver, x1.5 with the gain ring, at
// least 0.01, floored to two decimals.
float Gain(float average, float rate, float exp, bool halfGain, bool gainRing);

// The over-sync reward is drawn only after a battle whose highest sync factor was over 0.06 or that lasted
// three turns or more.
bool TriesOverSync(float DP_SYNCRATE_MAX, int TotalTurnCount);

// The bonuses that open on the way from `rate` to `rate + gain` (over the old rate, at most the new one).
int NewBonuses(const std::vector<ITEM::SyncBounus>& bonuses, float rate, float gain);

// The count-up: the number of steps (while gain x 100 is over the step) and the rate shown after step i
// (the old rate plus (i + 1) hundredths); a shown value past 100 is not written.
int CountUpSteps(float gain);
float CountUpValue(float rate, int i);
}  // namespace SyncGain
