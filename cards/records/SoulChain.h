#pragma once
// A union recipe: the cards that fuse into an art card. Carried by art items; matched when cards unite.
#include <vector>

#include "cards/records/ESPID.h"

// One ingredient: how many cards of a kind the recipe takes.
struct SoulChainInIDs {
    ESPID eSPID = ESPID::PUNCH;
    int Count = 0;

    template <class V>
    void Fields(V& v) {
        v("eSPID", eSPID);
        v("Count", Count);
    }
};

struct SoulChain {
    std::vector<SoulChainInIDs> FromSPIDs;
    ESPID ToSPID = ESPID::PUNCH;

    template <class V>
    void Fields(V& v) {
        v("FromSPIDs", FromSPIDs);
        v("ToSPID", ToSPID);
    }
};
