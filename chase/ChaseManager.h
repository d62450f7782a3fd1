#pragma once
// A companion (the chase's vessel, the dungeon's bird) trailing its target at (+100, +120) within bounds, by a
// share of the remaining distance every frame.
#include "engine/scene/Behaviour.h"

class ChaseManager : public Behaviour {
public:
    struct Bounds {
        float xMin = -400, xMax = 400, yMin = -100, yMax = 50;
    };
    Ref<GameObject> target;
    float followStrength = 0.1f;
    Bounds bounds;

    void SetTarget(Ref<GameObject> obj) { target = obj; }
    void Update() override;
};
