#pragma once
// One effect of an item. ENHANCE_SEQ is the enhancement slot holding it (0 built in); on a battle
// consumable's buff and on an awakening ability's effects it is the duration in turns instead.
#include "items/records/VALUTYPE.h"

namespace ITEM {
struct StatusUP {
    VALUTYPE vALUTYPE = VALUTYPE::EXP;
    int VALUE = 0;
    int ENHANCE_SEQ = 0;

    template <class V>
    void Fields(V& v) {
        v("vALUTYPE", vALUTYPE);
        v("VALUE", VALUE);
        v("ENHANCE_SEQ", ENHANCE_SEQ);
    }
    bool operator==(const StatusUP&) const = default;
};
}  // namespace ITEM
