#pragma once
// The drop shadow under an actor or a placed object: sized once by the actor's size class, then every
// frame following the actor (its acting height while it acts, lower for riders, off for a dead enemy).
#include "engine/scene/Behaviour.h"

class ShadowManager : public Behaviour {
public:
    Ref<GameObject> Chara;
    bool rider = false;
    bool obj = false;

    void Init(bool r, bool objflg, float sizeX, float sizey);
    void Update() override;
};
