#pragma once
// One skill requirement of an art, derived by the catalogue tool and shown in the item details.
#include "cards/records/ESKILLTYPE.h"

namespace ITEM {
struct SkillNec {
    ::ESKILLTYPE ESKILLTYPE = ::ESKILLTYPE::NO;
    int POINT = 0;

    template <class V>
    void Fields(V& v) {
        v("ESKILLTYPE", ESKILLTYPE);
        v("POINT", POINT);
    }
    bool operator==(const SkillNec&) const = default;
};
}  // namespace ITEM
