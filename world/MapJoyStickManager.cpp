/*
 * Each frame, Update turns the held directions into one bounded step of the map, then hands the
 * map's position to the town, even when nothing is held.
 */
#include "world/MapJoyStickManager.h"

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "world/CityManager.h"

Vector3 PannedMapPosition(Vector3 at, bool right, bool left, bool up, bool down) {
    constexpr float kStep = 30, kBound = 800;
    // A step that would reach the bound is dropped whole: from 0 the map stops at 780.
    if (right && at.x - kStep > -kBound) at.x -= kStep;
    if (left && at.x + kStep < kBound) at.x += kStep;
    if (up && at.y - kStep > -kBound) at.y -= kStep;
    if (down && at.y + kStep < kBound) at.y += kStep;
    at.z = 0;
    return at;
}

void MapJoyStickManager::Awake() { CityManager = GameObject::Find(::CityManager::kObjectName); }

void MapJoyStickManager::Update() {
    Transform* t = transform();
    if (overing || undering || lefting || righting)
        t->localPosition = PannedMapPosition(t->localPosition, righting, lefting, overing, undering);
    if (CityManager)
        if (Ref<::CityManager> city = CityManager->GetComponent<::CityManager>()) city->MAPposBK = t->localPosition;
}
