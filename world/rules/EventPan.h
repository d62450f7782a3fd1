#pragma once
// Where a district map rests once an event is selected: the event in the middle of the view, unless that would
// push another icon past the view's edge while every icon could be shown at once; then as near the middle as
// keeps them all in view. An axis whose icons can't all be shown centres the event. While pictures lie along
// the view's foot the icons keep above them too, when they fit there.
#include <limits>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// `selected` and `icons` are places on the map (the selected one among them or not); `room` is how far an
// icon's centre may lie from the view's centre on each axis, `floor` the lowest it may lie while pictures
// show. The result is the map's place in the view.
Vector3 EventPan(Vector3 selected, const std::vector<Vector3>& icons, Vector2 room,
                 float floor = -std::numeric_limits<float>::infinity());
