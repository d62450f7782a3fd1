#pragma once
// One room met by the floor map's walk: where it sits on the map and how the walk got there.
#include "engine/core/Vector2.h"
#include "world/records/EROOMID.h"
#include "world/records/EWAY.h"

struct maproom {
    // The side of a closed way's lock mark.
    enum class ELOCK_NEWS { NONE = 0, N = 1, E = 2, W = 3, S = 4 };

    int FLOOR = 0;
    DUN::EROOMID EROOMID = DUN::EROOMID::NOTHING;
    DUN::EWAY CONNETEWAY = DUN::EWAY::NORTH_WEST;  // the way from the previous room into this one
    Vector2 POS{0, 0};
    bool LOCK = false;
    ELOCK_NEWS ELOCKFLG = ELOCK_NEWS::NONE;  // the lock mark of the way that led here
    bool KAIDAN_UP = false, KAIDAN_DOWN = false;
    DUN::EROOMID PREVROOM = DUN::EROOMID::NOTHING;
    bool GATE = false;
};
