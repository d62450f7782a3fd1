#pragma once
// Destroys its object a set time after creation (effects that clean up after themselves).
#include "engine/scene/Behaviour.h"

class SelfDestruct : public Behaviour {
public:
    float selfdestruct_in = 4;
    void Awake() override;
};
