/*
 * Converts between world and road positions by way of the director's local space, looking the
 * director up by name at each call.
 */
#include "chase/ChaseRoad.h"

#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ChaseRoad {

Transform* Frame() {
    Ref<GameObject> d = GameObject::Find(BattleManager::kObjectName);
    return d ? d->transform() : nullptr;
}

Vector3 PositionOf(const Transform* t) {
    if (!t) return {};
    const Transform* frame = Frame();
    // Without a director the world position stands in for the local one; SetPosition does the
    // same, so the two stay each other's inverse.
    const Vector3 local = frame ? frame->InverseTransformPoint(t->position()) : t->position();
    return {local.x - kOrigin.x, local.y - kOrigin.y, local.z - kOrigin.z};
}

void SetPosition(Transform* t, const Vector3& road) {
    if (!t) return;
    const Vector3 local{road.x + kOrigin.x, road.y + kOrigin.y, road.z + kOrigin.z};
    const Transform* frame = Frame();
    t->SetPosition(frame ? frame->TransformPoint(local) : local);
}

}  // namespace ChaseRoad
