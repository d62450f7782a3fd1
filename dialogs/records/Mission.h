#pragma once
// A mission entry as the save record keeps it (SoulData.MISSION_ORDERs); nothing reads it yet.
#include "dialogs/records/EMISSIONID.h"

namespace MIS {
struct Mission {
    EMISSIONID ID = EMISSIONID::NO;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
    }
};
}  // namespace MIS
