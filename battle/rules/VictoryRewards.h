#pragma once
// What a won battle pays: money and soul fragments with their multipliers and the save record's ceilings,
// the enhancement slots a random drop rolls, and the party's mean sync-rate gain.
class RandomSource;

namespace VictoryRewards {
constexpr int kMaxYen = 9999999;
constexpr int kMaxSoulFragment = 99999;

// x1.2 (halves to even) in a gate battle, otherwise x2 in a sub cut scene's battle; the drop-max debug switch
// multiplies by 100 after that. Results past the int range stop at its top.
int Money(int total, bool gateBattle, bool cutSubBattle, bool dropMax);
// x the living members, x2 in a strange gate, then x100 with the drop-max debug switch.
int SoulFragments(int total, int livingMembers, bool strangeGate, bool dropMax);
// The owned amount after a gain, never over the ceiling.
int AddCapped(int owned, int gain, int cap);

// The enhancement slots of a random drop for a draw r in [0, 100]: 3 over 90, 2 over 70, 1 over 50, else 0.
int DropEnhancement(float r);
int RollDropEnhancement(RandomSource& random);

// The party's mean gain, kept to two decimals; 0 when no member was counted.
float MeanSyncGain(float total, int counted);
}  // namespace VictoryRewards
