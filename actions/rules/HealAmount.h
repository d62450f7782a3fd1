#pragma once
// How much a heal card restores, from the healer's effective PSY and heal attack.
#include "cards/records/ESPID.h"

class RandomSource;

struct HealInput {
    ESPID eSPID = ESPID::HEAL;
    int P = 1;      // effective PSY
    float H = 0;    // heal attack
    float mag = 1;  // the card's Mag, or the ExORMag override
    float range = 1;
    int LV = 0;
    int TotalHit = 1, coshit = 1;
    float TotalMag = 0;
    int VALUE = 0;
    bool sbBonus = false;
    int deckCount = 0;
};

class HealAmount {
public:
    // The level bonus lands on the card's last hit only.
    static float Mag(const HealInput& in);
    // The amount, halves to even, clamped to 0..9999.
    static int Compute(const HealInput& in, RandomSource& rng);
    // The HP after healing, never above MAXHP + HPX.
    static int Apply(int HP, int amount, int maxHP);
};
