#pragma once
// One soul bit carried by an item: COUNT cards of a kind go into the wearer's deck.
#include "cards/records/ESPID.h"
#include "cards/records/ESPTYPE.h"
#include "cards/records/ETARGETTYPE.h"

namespace ITEM {
struct SPItemData {
    ::ESPID ESPID = ::ESPID::PUNCH;
    ::ESPTYPE ESPTYPE = ::ESPTYPE::NORMAL;
    int COUNT = 1;
    int LV = 1;
    ::ETARGETTYPE ETARGETTYPE = ::ETARGETTYPE::NO;
    int ENHANCE_SEQ = 0;  // enhancement slot holding it, 0 built in

    template <class V>
    void Fields(V& v) {
        v("ESPID", ESPID);
        v("ESPTYPE", ESPTYPE);
        v("COUNT", COUNT);
        v("LV", LV);
        v("ETARGETTYPE", ETARGETTYPE);
        v("ENHANCE_SEQ", ENHANCE_SEQ);
    }
    bool operator==(const SPItemData&) const = default;
};
}  // namespace ITEM
