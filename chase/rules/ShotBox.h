#pragma once
// The box inside the director where shots live; a shot past its edges is destroyed (the edges stay in).
#include "engine/core/Vector3.h"

inline bool InsideShotBox(const Vector3& local) {
    return local.x >= -500 && local.x <= 550 && local.y >= 140 && local.y <= 850;
}
