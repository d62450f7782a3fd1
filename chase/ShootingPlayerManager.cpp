#include "chase/ShootingPlayerManager.h"

#include <algorithm>

#include "chase/ChaseRoad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

Vector3 FollowStep(const Vector3& at, const Vector3& goal, float strength) {
    const float k = std::clamp(strength, 0.0f, 1.0f);
    return {at.x + (goal.x - at.x) * k, at.y + (goal.y - at.y) * k, at.z + (goal.z - at.z) * k};
}

void ShootingPlayerManager::Update() {
    const Vector3 goal{std::clamp(pos.x, bounds.xMin, bounds.xMax), std::clamp(pos.y, bounds.yMin, bounds.yMax), 0};
    Transform* t = transform();
    ChaseRoad::SetPosition(t, FollowStep(ChaseRoad::PositionOf(t), goal, followStrength));
}
