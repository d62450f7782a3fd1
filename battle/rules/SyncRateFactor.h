#pragma once
// The wave's sync-rate factor: the more enemy DP per party DP, the faster the party's soul drivers sync from
// the cards played in that wave. Every bound is strict.
struct SyncRate {
    float ratio = 0;  // enemy DP / party DP, in single precision (infinite or not a number for a party of 0)
    float factor = 0;
    const char* log = "";  // the log console's line for the row
};

SyncRate SyncRateFactor(int enemyDP, int partyDP);
