#pragma once
// The save record of one play-through, a component on the object "ItemManager". Every subsystem reads and
// writes its public fields directly; a slot load replaces them all in place (see ReadSoulData).
#include "engine/scene/Behaviour.h"
#include "shell/records/SoulDataRecord.h"

class SoulData : public Behaviour, public SoulDataRecord {
public:
    // The play-time counter: one second is added per second of game time until STOP_PLAYTIME_FLG is set
    // (it stops within a second; a load that sets the flag stops it the same way).
    Routine StartPlayTime();

    SoulDataRecord& record() { return *this; }
    const SoulDataRecord& record() const { return *this; }
};
