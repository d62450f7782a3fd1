#pragma once
// The town screen manager on the object "CityManager". Only the running event's copy and the selected-event
// panel are declared so far.
#include "engine/scene/Behaviour.h"

class CityManager : public Behaviour {
public:
    Ref<GameObject> BPrefab;    // the current event's copy; empty when no event runs
    Ref<GameObject> EventData;  // carries the selected-event panel (EventManager)
};

Ref<GameObject> MakeCityManager();
