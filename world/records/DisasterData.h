#pragma once
// The authored disaster schedule asset. The game never reads it; its sort and numbering are authoring
// operations.
#include <vector>

#include "shell/records/SoulDataDisaster.h"

class DisasterData {
public:
    std::vector<SoulDataRecord::DayOfDisater> DoDs;

    // Orders DoDs by DAY, ascending.
    void SortList();
    // Numbers the entries 1, 2, 3 ... in list order.
    void SetID();

    template <class V>
    void Fields(V& v) {
        v("DoDs", DoDs);
    }
};
