/*
 * Each frame moves the object part of the way toward a goal offset from its target, reading and
 * writing positions as road coordinates through ChaseRoad.
 */
#include "chase/ChaseManager.h"

#include <algorithm>

#include "chase/ChaseRoad.h"
#include "chase/ShootingPlayerManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ChaseManager::Update() {
    if (!target) return;
    const Vector3 t = ChaseRoad::PositionOf(target->transform());
    // The offset is added before clamping: a target at x 350 asks for 450 and is held at 400.
    const Vector3 goal{std::clamp(t.x + 100, bounds.xMin, bounds.xMax), std::clamp(t.y + 120, bounds.yMin, bounds.yMax),
                       0};
    Transform* self = transform();
    ChaseRoad::SetPosition(self, FollowStep(ChaseRoad::PositionOf(self), goal, followStrength));
}
