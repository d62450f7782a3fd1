#pragma once
// Where the selected icon's caption plate goes and which of its shapes it takes: beside the icon (right, then
// left), slid up or down along that side, then above or below it, slid right or left (away from a near edge),
// each shape in turn, first close to the icon and then on a longer line; the first place that stays inside the
// map's view and covers no other icon or button, the line to it included. When every place covers something,
// the one that covers the fewest (inside the view before outside), the earlier on a tie.
#include <cstddef>
#include <vector>

#include "engine/core/Vector2.h"

enum class CaptionSide { Right, Left, Above, Below };

struct CaptionPlace {
    CaptionSide side = CaptionSide::Right;
    float slide = 0;   // the plate's centre off the line along the side, up or right positive
    float extra = 0;   // the line's length past the shortest
    size_t shape = 0;  // which of the plate's shapes
};

struct CaptionBox {
    Vector2 centre, size;
};

struct CaptionLayout {
    Vector2 icon;                       // the selected icon's centre, in view units (the view's centre is the origin)
    float gap = 0;                      // from the icon's centre to the plate's near edge on the shortest line
    std::vector<Vector2> plates;        // the sizes the plate may take, the one preferred first
    Vector2 view;                       // the view's size
    std::vector<CaptionBox> obstacles;  // the other icons and the buttons over the view
};

// A plate slid off its line still meets it this far inside its end (or at its middle when it is smaller).
inline constexpr float kCaptionLineInset = 20;
// How much longer the line may grow, step by step, when no place near the icon is free.
inline constexpr float kCaptionLineStep = 50, kCaptionLineMost = 100;

CaptionPlace PickCaptionPlace(const CaptionLayout& layout);
// The plate's centre relative to the icon's for a place.
Vector2 CaptionOffset(const CaptionPlace& place, float gap, Vector2 plate);
// The direction from the icon towards the plate's near edge: (±1, 0) beside it, (0, ±1) above or below.
Vector2 CaptionDirection(CaptionSide side);
