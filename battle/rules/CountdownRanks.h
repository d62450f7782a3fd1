#pragma once
// The readiness ranks of the countdown battle modes: every living actor ranked by speed, faster first;
// party members get far shorter countdowns than enemies, and a broken enemy waits longer still.
#include <vector>

class RandomSource;

// One entry of the ranking: the actor's PARTYSEQ (its index in its side's list), its side and its speed.
struct SpeedRank {
    int SEQ = 0;
    bool FLG = false;  // a party member
    float SPD = 0;
};

// What the ranking reads of one actor, in its side's list order.
struct RankedActor {
    int PARTYSEQ = 0;
    float SPD = 0;
    bool alive = true;
    bool inParty = true;  // party members only: in the active party
    int BREAKTURN = 0;    // enemies only: turns spent broken
};

// The countdown an actor gets: `index` into its side's list.
struct CountdownAssignment {
    bool party = false;
    int index = 0;
    float COUNTDOWNMAX = 0;
};

// Party speeds are rolled between 0.8 and 1.2 times their stat (one draw each, party in list order); equal
// speeds keep the order party first, then enemies, each in list order. An entry whose SEQ is no index of its
// side uses up its rank and assigns nothing.
std::vector<CountdownAssignment> CountdownRanks(const std::vector<RankedActor>& party,
                                                const std::vector<RankedActor>& enemies, RandomSource& random);

float CountdownMaxForRank(bool party, int rank, bool broken);
