#pragma once
// The asset wrapping one catalogue entry. Other records point at entries through ItemMonoRef.
#include "items/records/Item.h"
#include "items/records/ItemMonoRef.h"

namespace ITEM {
struct ItemMonoObject {
    ITEM::Item item;

    template <class V>
    void Fields(V& v) {
        v("item", item);
    }
};
}  // namespace ITEM
