#pragma once
// An enemy's idle motion: every 2 s back to its home place and, outside a soul drive, a small scale punch.
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class EnemyManager : public Behaviour {
public:
    float timeOut = 2;
    float timeElapsed = 0;
    bool blnAction = false;  // the actor is acting
    bool SDflg = false;      // a soul drive runs
    bool moveflg = true;
    Vector3 v;

    void Start() override;
    void Update() override;
};
