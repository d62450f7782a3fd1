#pragma once
// The card on screen. Only the enumerations it owns for now: the component itself comes with the battle hand.
#include "cards/EFXPOS.h"
#include "cards/ESPID.h"
#include "cards/ESPSTATUS.h"
#include "cards/KIND.h"

class SPManager {
public:
    using ESPID = ::ESPID;
    using ESPSTATUS = ::ESPSTATUS;
    using KIND = ::KIND;
    using EFXPOS = ::EFXPOS;
};
