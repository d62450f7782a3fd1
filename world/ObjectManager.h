#pragma once
// A room object of a dungeon (a chest, a switch, a gate, a disaster). Declared so far with the fields the
// battle's end reads; the room objects themselves come with the dungeons.
#include "cutscenes/records/ECUTID.h"
#include "engine/scene/Behaviour.h"

class ObjectManager : public Behaviour {
public:
    CUT::ECUTID CUTIDSUB = CUT::ECUTID::NONE;  // the sub cut scene the object runs
    int DISASTER_ID = 0;
    bool EVENTHIDE = false;     // hidden while an event runs
    Ref<GameObject> FX;         // the object's own effect
    bool FX_NIGHT_FLG = false;  // the effect plays only at dark times
};
