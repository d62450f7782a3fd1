#pragma once
// An authored district move record of the town; the game never reads it.
#include "engine/core/Vector3.h"
#include "world/records/ADRESS.h"
#include "world/records/MOVEARROW.h"

namespace CITY {

struct MOVE {
    EV::MOVEARROW mOVEARROW = EV::MOVEARROW::UP;
    EV::ADRESS COUNT = EV::ADRESS::Unspecified;
    Vector3 POS{0, 0, 0};

    template <class V>
    void Fields(V& v) {
        v("mOVEARROW", mOVEARROW);
        v("COUNT", COUNT);
        v("POS", POS);
    }
};

}  // namespace CITY
