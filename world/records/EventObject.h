#pragma once
// The authored event list asset. The game never reads it; its sort is an authoring operation.
#include <vector>

#include "world/records/Event.h"

class EventObject {
public:
    std::vector<EV::Event> EVENTs;

    // Orders EVENTs by EVENTID, ascending.
    void SortList();

    template <class V>
    void Fields(V& v) {
        v("EVENTs", EVENTs);
    }
};
