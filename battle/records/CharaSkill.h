/*
 * Completes three of the structs that CharaData.h only forward-declares, so code that creates one
 * must include this header as well.
 */
#pragma once
// Character records declared for the authored data only; no field of the game holds them.
#include "battle/records/CharaData.h"
#include "cards/records/ESKILLTYPE.h"
#include "items/records/ItemMonoRef.h"

// The first member has the same name as its enum type, which is why the type is written with a
// leading ::.
struct CharaData::Skill {
    ::ESKILLTYPE ESKILLTYPE = ::ESKILLTYPE::NO;
    int POINT = 0;
    int TOTALPOINT = 0;
    bool RFLG = false;

    template <class V>
    void Fields(V& v) {
        v("ESKILLTYPE", ESKILLTYPE);
        v("POINT", POINT);
        v("TOTALPOINT", TOTALPOINT);
        v("RFLG", RFLG);
    }
};

struct CharaData::LV_SKILL {
    int LV = 0;
    ITEM::ItemMonoRef SKILL;

    template <class V>
    void Fields(V& v) {
        v("LV", LV);
        v("SKILL", SKILL);
    }
};

struct CharaData::LIKEFOODS {
    int ITEMID = 0;

    template <class V>
    void Fields(V& v) {
        v("ITEMID", ITEMID);
    }
};
