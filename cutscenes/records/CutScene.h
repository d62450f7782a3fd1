#pragma once
// One cut scene: its identity, the dungeon its DUNGEON step enters, and its steps in play order.
#include <string>
#include <vector>

#include "cutscenes/records/Behavior.h"
#include "cutscenes/records/ECUTID.h"
#include "world/records/EDUNGEONID.h"

namespace CUT {

struct CutScene {
    std::string NAME;
    std::string PLACE;  // place line of the caption; empty shows "EPISODE"
    ECUTID CID = ECUTID::NONE;
    DUN::EDUNGEONID DID = DUN::EDUNGEONID::NOTHING;
    std::vector<Behavior> BEHAVIORs;
    bool DUNGEONFLG = false;
    bool MINIMALFLG = false;
    ECUTID CHAINCID = ECUTID::NONE;
    bool ONCE = true;  // a room event of this id is no longer offered once cleared
    bool CANCEL_CONFIRM_BATTLE_EVENT = false;

    // The copy a main cut plays: identity and flags of `found`, and a clone of each of its steps.
    static CutScene PlayingCopy(const CutScene& found);
    // The copy a sub cut over a dungeon plays: only the id, and a clone of each step.
    static CutScene SubPlayingCopy(ECUTID cid, const CutScene& found);

    template <class V>
    void Fields(V& v) {
        v("NAME", NAME);
        v("PLACE", PLACE);
        v("CID", CID);
        v("DID", DID);
        v("BEHAVIORs", BEHAVIORs);
        v("DUNGEONFLG", DUNGEONFLG);
        v("MINIMALFLG", MINIMALFLG);
        v("CHAINCID", CHAINCID);
        v("ONCE", ONCE);
        v("CANCEL_CONFIRM_BATTLE_EVENT", CANCEL_CONFIRM_BATTLE_EVENT);
    }
};

}  // namespace CUT
