/*
 * Works out how far to shift the map so the selected icon is centred, or as near to it as keeps
 * the icons in view.
 */
#include "world/EventPan.h"

#include <algorithm>

namespace {
// Example with room 200: icons from 0 to 300 and 300 selected give limits -200 to -100, so
// centring at -300 becomes -200. Wider spans return early, since clamp needs its lower limit not
// above the upper.
float AxisPan(float selected, float lo, float hi, float room) {
    const float centred = -selected;
    if (hi - lo > 2 * room) return centred;
    return std::clamp(centred, -room - lo, room - hi);
}
}  // namespace

Vector3 EventPan(Vector3 selected, const std::vector<Vector3>& icons, Vector2 room) {
    // Starting from the selected icon keeps the bounds valid for an empty list.
    float loX = selected.x, hiX = selected.x, loY = selected.y, hiY = selected.y;
    for (const Vector3& p : icons) {
        loX = std::min(loX, p.x);
        hiX = std::max(hiX, p.x);
        loY = std::min(loY, p.y);
        hiY = std::max(hiY, p.y);
    }
    return {AxisPan(selected.x, loX, hiX, room.x), AxisPan(selected.y, loY, hiY, room.y), 0};
}
