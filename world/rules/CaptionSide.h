#pragma once
// Which side of the selected icon its caption plate takes: the first of right, left, the same sides raised or
// lowered by half the plate, then above and below, that stays inside the map's view and covers no other icon
// or button; when every side covers something, the one that covers the fewest (inside the view before outside).
#include <vector>

#include "engine/core/Vector2.h"

enum class CaptionSide { Right, Left, RightUp, LeftUp, RightDown, LeftDown, Above, Below };

struct CaptionBox {
    Vector2 centre, size;
};

struct CaptionLayout {
    Vector2 icon;                       // the selected icon's centre, in view units (the view's centre is the origin)
    float gap = 0;                      // from the icon's centre to the plate's near edge
    Vector2 plate;                      // the plate's size
    Vector2 view;                       // the view's size
    std::vector<CaptionBox> obstacles;  // the other icons and the buttons over the view
};

CaptionSide PickCaptionSide(const CaptionLayout& layout);
// The plate's centre relative to the icon's for a side.
Vector2 CaptionOffset(CaptionSide side, float gap, Vector2 plate);
// The direction from the icon towards the plate's near edge: (±1, 0) beside it, (0, ±1) above or below.
Vector2 CaptionDirection(CaptionSide side);
