#pragma once
// One deck entry. Draw piles take entries from the deck and never change them, so piles hold copies.
#include "cards/records/ESPID.h"
#include "cards/records/ESPTYPE.h"
#include "cards/records/ETARGETTYPE.h"

struct SPOWData {
    ::ESPID ESPID = ::ESPID::PUNCH;
    ::ESPTYPE ESPTYPE = ::ESPTYPE::NORMAL;
    int LV = 0;
    int VALUE = 0;  // overrides the card's own value when the card comes from an item or an ability
    ::ETARGETTYPE ETARGETTYPE = ::ETARGETTYPE::NO;
    int ENHANCE_SEQ = 0;  // the enhancement slot it came from; 0 built in
    bool ABIFLG = false;  // born from an ability

    SPOWData() = default;
    SPOWData(::ESPID espid, int lv, ::ESPTYPE esptype) : ESPID(espid), ESPTYPE(esptype), LV(lv) {}

    template <class V>
    void Fields(V& v) {
        v("ESPID", ESPID);
        v("ESPTYPE", ESPTYPE);
        v("LV", LV);
        v("VALUE", VALUE);
        v("ETARGETTYPE", ETARGETTYPE);
        v("ENHANCE_SEQ", ENHANCE_SEQ);
        v("ABIFLG", ABIFLG);
    }
    bool operator==(const SPOWData&) const = default;
};
