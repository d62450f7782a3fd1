#pragma once
// The town's selected-event panel on the town's "EventData" object. Only the arming flag is declared so far;
// the panel comes with the town screen.
#include "engine/scene/Behaviour.h"

class EventManager : public Behaviour {
public:
    bool ReadyFlg = false;  // a selected event is armed for execution
};
