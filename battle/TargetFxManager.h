#pragma once
// The target marker: shows or hides its target object.
#include "engine/scene/Behaviour.h"

class TargetFxManager : public Behaviour {
public:
    Ref<GameObject> target;
    void Set(bool flg) {
        if (target) target->SetActive(flg);
    }
};
