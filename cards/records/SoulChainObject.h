#pragma once
// The authored recipe asset. The battle director and the main menu keep a reference to it.
#include <vector>

#include "cards/records/SoulChain.h"

struct SoulChainObject {
    std::vector<SoulChain> SCs;

    template <class V>
    void Fields(V& v) {
        v("SCs", SCs);
    }
};
