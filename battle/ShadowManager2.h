#pragma once
// A fixed shadow: parented under its character once, 70 below it, flattened to a quarter of its height.
#include "engine/scene/Behaviour.h"

class ShadowManager2 : public Behaviour {
public:
    Ref<GameObject> Chara;
    void Init();
};
