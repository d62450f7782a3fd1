#pragma once
// One wave of a battle: its enemies, its forced drops and the conditions under which an encounter offers it.
#include <vector>

#include "battle/records/ENEMYIDPOS.h"
#include "cutscenes/records/ECUTID.h"
#include "items/records/ItemMonoRef.h"

namespace EV {
struct ENEMYIDPOSGROUP {
    std::vector<ENEMYIDPOS> ENEMYs;
    std::vector<ITEM::ItemMonoRef> FORCE_DROP;  // always dropped by this wave
    float CON_SPONE_RATE = 1.0f;
    CUT::ECUTID CON_CLEARE_CUT = CUT::ECUTID::NONE;  // must be cleared for the group to be offered
    int CON_FLOOR = 0;  // the floor that offers it (0 any); also the enhancement slots of the forced drops

    template <class V>
    void Fields(V& v) {
        v("ENEMYs", ENEMYs);
        v("FORCE_DROP", FORCE_DROP);
        v("CON_SPONE_RATE", CON_SPONE_RATE);
        v("CON_CLEARE_CUT", CON_CLEARE_CUT);
        v("CON_FLOOR", CON_FLOOR);
    }
};
}  // namespace EV
