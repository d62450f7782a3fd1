#pragma once
// The card on screen. Only the enumerations it owns for now: the component itself comes with the battle hand.
#include "cards/records/EFXPOS.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/KIND.h"

class SPManager {
public:
    using ESPID = ::ESPID;
    using ESPSTATUS = ::ESPSTATUS;
    using KIND = ::KIND;
    using EFXPOS = ::EFXPOS;
};
