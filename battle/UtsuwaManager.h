#pragma once
// The vessel's soul gauge on the vessel actor. Declared so far: the soul value other parts write (the gauge
// that follows it and writes the save record comes with the soul drive).
#include "engine/scene/Behaviour.h"

class UtsuwaManager : public Behaviour {
public:
    int SOUL = 0;     // the target soul value
    int MAXSOUL = 0;  // the soul maximum, copied from the save record
    bool SOULflg = false;
    bool ChangeEquip = false;
};
