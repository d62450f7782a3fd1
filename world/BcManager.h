#pragma once
// The stage backdrop on the root of an event's copy. Only its link back to the director is declared so far.
#include "engine/scene/Behaviour.h"

class BcManager : public Behaviour {
public:
    Ref<GameObject> BattleManager;  // the director's object inside the copy
};
