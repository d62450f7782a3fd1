#pragma once
// A buff or debuff in force on a battle actor.
#include "battle/records/CharaData.h"
#include "items/records/VALUTYPE.h"

struct CharaData::BUFFDEBUFF {
    EBUFFCATEGORY CATEGORY = EBUFFCATEGORY::BUFF;
    ITEM::VALUTYPE vALUTYPE = ITEM::VALUTYPE::EXP;  // the stat affected
    int TURN = 0;                                   // turns left
    float RATE = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("CATEGORY", CATEGORY);
        v("vALUTYPE", vALUTYPE);
        v("TURN", TURN);
        v("RATE", RATE);
    }
};
