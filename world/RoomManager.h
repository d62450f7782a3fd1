#pragma once
// One room view of the running dungeon. Declared so far with the fields the battle's end reads; the rooms
// come with the dungeons.
#include "engine/scene/Behaviour.h"

class RoomManager : public Behaviour {
public:
    bool Current = false;     // the room the party stands in
    Ref<GameObject> GATEOBJ;  // the room's gate object
};
