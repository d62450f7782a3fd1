#pragma once
// One authored room effect; carried with the room, never played.
#include <string>

#include "battle/records/EPOS.h"

namespace DUN {

struct RoomFX {
    std::string FX;  // effect template
    EPOS POS = EPOS::DF_UNDER;
    bool PLAYONWAKE = true;

    template <class V>
    void Fields(V& v) {
        v("FX", FX);
        v("POS", POS);
        v("PLAYONWAKE", PLAYONWAKE);
    }
};

}  // namespace DUN
