#pragma once
// The driver's steering in the chase: every frame the bike moves toward the steering target (a road position,
// ChaseRoad.h), clamped to the road's bounds and kept behind the wave (BehindTheWave.h), by a share of the remaining
// distance (so its speed follows the frame rate, as authored).
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

// A world position moved toward `goal` by `strength` (clamped to 0..1) of the distance.
Vector3 FollowStep(const Vector3& at, const Vector3& goal, float strength);

class ShootingPlayerManager : public Behaviour {
public:
    struct Bounds {
        float xMin = -400, xMax = 400, yMin = -100, yMax = 50;
    };
    Bounds bounds;
    float followStrength = 0.3f;
    Vector3 pos;  // the steering target, on the road

    void Update() override;
};
