#pragma once
// What a bad-status card does to the character who plays it (often forced on itself): poison and its kin,
// slip, the soul worm, the bomb and the death mark.
#include <string>

#include "cards/records/ESPID.h"

class RandomSource;

struct BadStatusTarget {
    int HP = 0, maxHP = 0;  // maxHP is MAXHP + HPX
    int SP = 0, MAXSP = 0;
};

struct BadStatusResult {
    int d = 0;
    int HP = 0, SP = 0;
    std::string text;
    bool handled = false;  // the card is one of these kinds
};

class BadStatusDamage {
public:
    // `locked`: the card was forced on the character, which doubles most of them.
    static BadStatusResult Compute(ESPID eSPID, int LV, bool locked, const BadStatusTarget& t, RandomSource& rng);
};
