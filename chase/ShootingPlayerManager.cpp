/*
 * Moves the driver one step per frame. The living enemies' road x values decide the lower x limit,
 * the steering target is clamped to it, and FollowStep covers a share of what remains.
 */
#include "chase/ShootingPlayerManager.h"

#include <algorithm>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "chase/ChaseRoad.h"
#include "chase/rules/BehindTheWave.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
// Where the wave's living enemies are along the road.
std::vector<float> LivingEnemyX() {
    std::vector<float> out;
    Transform* frame = ChaseRoad::Frame();
    Ref<BattleManager> bm = frame ? frame->gameObject()->GetComponent<BattleManager>() : Ref<BattleManager>();
    // An empty list means no limit from enemies, so LowestBikeX falls back to the road's own edge.
    if (!bm) return out;
    for (const Ref<GameObject>& e : bm->BCHARENEMYs) {
        Ref<Status> s = ComponentOf<Status>(e);
        if (s && s->charaData && !s->charaData->DEATH) out.push_back(ChaseRoad::PositionOf(e->transform()).x);
    }
    return out;
}
}  // namespace

Vector3 FollowStep(const Vector3& at, const Vector3& goal, float strength) {
    // At strength 0.3 a gap of 100 shrinks to 70, then 49; the clamp keeps a step from passing the
    // goal.
    const float k = std::clamp(strength, 0.0f, 1.0f);
    return {at.x + (goal.x - at.x) * k, at.y + (goal.y - at.y) * k, at.z + (goal.z - at.z) * k};
}

void ShootingPlayerManager::Update() {
    // The outer min keeps the lower limit from passing xMax, since std::clamp is undefined with
    // crossed bounds: a lone enemy at 380 gives 440, cut to 400.
    const float xMin = std::min(LowestBikeX(LivingEnemyX(), bounds.xMin), bounds.xMax);
    const Vector3 goal{std::clamp(pos.x, xMin, bounds.xMax), std::clamp(pos.y, bounds.yMin, bounds.yMax), 0};
    Transform* t = transform();
    ChaseRoad::SetPosition(t, FollowStep(ChaseRoad::PositionOf(t), goal, followStrength));
}
