#pragma once
// One enemy of a wave.
#include "battle/records/ENEMYID.h"
#include "battle/records/EPOS.h"

namespace EV {
struct ENEMYIDPOS {
    int LV = 1;
    ::ENEMYID ENEMYID = ::ENEMYID::NONE;
    EPOS ePOS = EPOS::DF_UNDER;
    bool LINK_DEATH_FLG = false;
    float POSX = 0.0f;  // the slot's x, written when the wave is built

    template <class V>
    void Fields(V& v) {
        v("LV", LV);
        v("ENEMYID", ENEMYID);
        v("ePOS", ePOS);
        v("LINK_DEATH_FLG", LINK_DEATH_FLG);
        v("POSX", POSX);
    }
};
}  // namespace EV
