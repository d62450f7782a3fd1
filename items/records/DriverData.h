#pragma once
// One base stat of a soul driver; the wearer gets VALUE scaled by its sync rate.
#include "items/records/VALUTYPE.h"

namespace ITEM {
struct DriverData {
    ITEM::VALUTYPE VALUTYPE = ITEM::VALUTYPE::EXP;
    float VALUE = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("VALUTYPE", VALUTYPE);
        v("VALUE", VALUE);
    }
    bool operator==(const DriverData&) const = default;
};
}  // namespace ITEM
