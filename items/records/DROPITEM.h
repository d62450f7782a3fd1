#pragma once
// One item dropped in the running battle, collected by the director until the win.
#include "items/records/ItemMonoRef.h"

namespace ITEM {
struct DROPITEM {
    ItemMonoRef dropitem;
    bool ForceDrop = false;  // a fixed drop of the wave rather than a random one
    int en = 0;              // fixed drops: enhancement slots of the made item

    template <class V>
    void Fields(V& v) {
        v("dropitem", dropitem);
        v("ForceDrop", ForceDrop);
        v("en", en);
    }
    bool operator==(const DROPITEM&) const = default;
};
}  // namespace ITEM
