#pragma once
// The stage position table: turns a slot into a position on the battle canvas. It has no state; the compact
// flag (the director's MINIMALFLG) pulls the upper and lower formation rows 30 units towards the middle row.
#include "battle/records/EPOS.h"
#include "engine/core/Vector3.h"

class Pos {
public:
    // Any value outside the table gives (0, 0, 0).
    Vector3 GetPOS(EPOS slot, bool compact) const;
};
