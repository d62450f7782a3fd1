#pragma once
// What a won battle pays: money and soul fragments with their multipliers and the save record's ceilings,
// the enhancement slots a random drop rolls, the drops made in order, and the party's mean sync-rate gain.
#include <functional>
#include <vector>

#include "items/records/DROPITEM.h"

class RandomSource;
namespace ITEM {
struct Item;
}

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

// How one drop is made: its enhancement slots, and whether it is marked as a random drop.
struct DropMake {
    int enhance = 0;
    bool dropflg = false;
};
// Makes the collected drops in order and returns the indices of those left because the item is held to its
// limit already (`isFull` is asked just before each drop is made; an empty drop is skipped). A fixed drop
// brings its own slots; a random one rolls them, and is marked when `markRandom` (a battle's win marks them,
// the chase's does not).
std::vector<int> PayDrops(const std::vector<ITEM::DROPITEM>& drops, bool markRandom, RandomSource& random,
                          const std::function<bool(const ITEM::Item&)>& isFull,
                          const std::function<void(const ITEM::Item&, DropMake)>& make);

// The party's mean gain, kept to two decimals; 0 when no member was counted.
float MeanSyncGain(float total, int counted);
}  // namespace VictoryRewards
