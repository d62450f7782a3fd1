#pragma once
// One row of the character template asset: a playable character's portrait and starting equipment.
#include <string>
#include <vector>

#include "items/records/ItemMonoRef.h"

struct Chara {
    int ID = 0;
    std::string NAME;
    std::string FACE;  // portrait sprite path (cards, cut-ins, slot screens)
    ITEM::ItemMonoRef WEAPON_M;
    ITEM::ItemMonoRef WEAPON_S;
    ITEM::ItemMonoRef ARMOR_A;
    ITEM::ItemMonoRef ACCE_1;
    ITEM::ItemMonoRef ACCE_2;
    // The _DEBUG lists replace the plain ones while the shell's DEBUG_MODE is set.
    std::vector<ITEM::ItemMonoRef> ABILITY;
    std::vector<ITEM::ItemMonoRef> ABILITY_DEBUG;
    std::vector<ITEM::ItemMonoRef> UNION;
    std::vector<ITEM::ItemMonoRef> UNION_DEBUG;
    std::vector<ITEM::ItemMonoRef> DRIVER;
    std::vector<ITEM::ItemMonoRef> DRIVER_DEBUG;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("NAME", NAME);
        v("FACE", FACE);
        v("WEAPON_M", WEAPON_M);
        v("WEAPON_S", WEAPON_S);
        v("ARMOR_A", ARMOR_A);
        v("ACCE_1", ACCE_1);
        v("ACCE_2", ACCE_2);
        v("ABILITY", ABILITY);
        v("ABILITY_DEBUG", ABILITY_DEBUG);
        v("UNION", UNION);
        v("UNION_DEBUG", UNION_DEBUG);
        v("DRIVER", DRIVER);
        v("DRIVER_DEBUG", DRIVER_DEBUG);
    }
};
