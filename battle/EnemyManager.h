#pragma once
// An enemy actor's idle motion. Declared so far: the flag that pauses it while the enemy acts or is thrown
// (the motion itself comes with the enemy's idle animation).
#include "engine/scene/Behaviour.h"

class EnemyManager : public Behaviour {
public:
    bool blnAction = false;
};
