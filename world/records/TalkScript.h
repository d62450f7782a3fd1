#pragma once
// One conversation or check script of a room object.
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "world/records/ESTORYCATEGORY.h"
#include "world/records/Story.h"

namespace DUN {

struct TalkScript {
    int SEQ = 0;
    ESTORYCATEGORY QTYPE = ESTORYCATEGORY::NO;
    std::vector<Story> STORY;
    float wait = 0.2f;
    bool FIN = false;
    CUT::ECUTID CANCEL_CLEARCUT = CUT::ECUTID::NONE;  // skipped once this is cleared

    template <class V>
    void Fields(V& v) {
        v("SEQ", SEQ);
        v("QTYPE", QTYPE);
        v("STORY", STORY);
        v("wait", wait);
        v("FIN", FIN);
        v("CANCEL_CLEARCUT", CANCEL_CLEARCUT);
    }
};

}  // namespace DUN
