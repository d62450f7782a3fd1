#pragma once
// The hits of an enemy's multi-hit card (kinds 357 to 368) after its first: each waits, may re-roll the
// target, and the last one hands the turn on.
#include <vector>

#include "cards/records/ESPID.h"

struct ChainHit {
    float wait = 0;       // seconds after the previous hit
    bool reroll = false;  // a new target is drawn before the hit
    bool last = false;    // the final hit
};

class EnemyChainSchedule {
public:
    static bool IsChain(ESPID kind);
    // Empty for a card that is no chain.
    static std::vector<ChainHit> After(ESPID kind);
};
