#include "world/rules/EventPan.h"

#include <algorithm>

namespace {
// The pan on one axis that keeps icon centres from `lo` to `hi` between `low` and `high`, as near the
// centring as it can; `fits` says whether it could.
float AxisPan(float selected, float lo, float hi, float low, float high, bool& fits) {
    const float centred = -selected;
    fits = hi - lo <= high - low;
    return fits ? std::clamp(centred, low - lo, high - hi) : centred;
}
}  // namespace

Vector3 EventPan(Vector3 selected, const std::vector<Vector3>& icons, Vector2 room, float floor) {
    float loX = selected.x, hiX = selected.x, loY = selected.y, hiY = selected.y;
    for (const Vector3& p : icons) {
        loX = std::min(loX, p.x);
        hiX = std::max(hiX, p.x);
        loY = std::min(loY, p.y);
        hiY = std::max(hiY, p.y);
    }
    bool fits = false;
    const float x = AxisPan(selected.x, loX, hiX, -room.x, room.x, fits);
    float y = AxisPan(selected.y, loY, hiY, std::max(floor, -room.y), room.y, fits);
    if (!fits) y = AxisPan(selected.y, loY, hiY, -room.y, room.y, fits);
    return {x, y, 0};
}
