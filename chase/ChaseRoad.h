#pragma once
// The chase's road: the frame in which the driver steers, its companions follow and the driver's hand-gun and
// psy-flame shots fly. It is the director's own space shifted so that the road's line y 0 runs just under the
// enemies' rows (y 240 to 340 in the director): the bike's bounds (y -100 to 50) then keep it level with the
// enemies' beams, and the directions of every move stay those of the director.
#include "engine/core/Vector3.h"

class Transform;

namespace ChaseRoad {
inline constexpr Vector3 kOrigin{0, 270, 0};  // the road's (0, 0) in the director's space

// The director's transform (the object "BattleManager"); null when there is none.
Transform* Frame();
// A road position in the director's space (for moves of the director's children).
inline Vector3 InFrame(const Vector3& road) { return {road.x + kOrigin.x, road.y + kOrigin.y, road.z + kOrigin.z}; }
// A transform's place on the road, and the move that puts it at a road position.
Vector3 PositionOf(const Transform* t);
void SetPosition(Transform* t, const Vector3& road);
}  // namespace ChaseRoad
