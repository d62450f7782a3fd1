#include "world/rules/CaptionSide.h"

#include <cmath>

namespace {
bool Overlap(const CaptionBox& a, const CaptionBox& b) {
    return std::abs(a.centre.x - b.centre.x) * 2 < a.size.x + b.size.x &&
           std::abs(a.centre.y - b.centre.y) * 2 < a.size.y + b.size.y;
}

bool Inside(const CaptionBox& box, Vector2 view) {
    return std::abs(box.centre.x) * 2 + box.size.x <= view.x && std::abs(box.centre.y) * 2 + box.size.y <= view.y;
}
}  // namespace

Vector2 CaptionOffset(CaptionSide side, float gap, Vector2 plate) {
    const float x = gap + plate.x / 2, y = plate.y / 2;
    switch (side) {
        case CaptionSide::Right:
            return {x, 0};
        case CaptionSide::Left:
            return {-x, 0};
        case CaptionSide::RightUp:
            return {x, y};
        case CaptionSide::LeftUp:
            return {-x, y};
        case CaptionSide::RightDown:
            return {x, -y};
        case CaptionSide::LeftDown:
            return {-x, -y};
        case CaptionSide::Above:
            return {0, gap + y};
        case CaptionSide::Below:
            return {0, -gap - y};
    }
    return {x, 0};
}

Vector2 CaptionDirection(CaptionSide side) {
    switch (side) {
        case CaptionSide::Left:
        case CaptionSide::LeftUp:
        case CaptionSide::LeftDown:
            return {-1, 0};
        case CaptionSide::Above:
            return {0, 1};
        case CaptionSide::Below:
            return {0, -1};
        default:
            return {1, 0};
    }
}

CaptionSide PickCaptionSide(const CaptionLayout& layout) {
    constexpr CaptionSide kOrder[] = {CaptionSide::Right,  CaptionSide::Left,      CaptionSide::RightUp,
                                      CaptionSide::LeftUp, CaptionSide::RightDown, CaptionSide::LeftDown,
                                      CaptionSide::Above,  CaptionSide::Below};
    constexpr int kOutside = 1000;  // leaving the view is worse than covering any number of icons
    CaptionSide best = CaptionSide::Right;
    int bestCost = -1;
    for (CaptionSide side : kOrder) {
        const CaptionBox plate{layout.icon + CaptionOffset(side, layout.gap, layout.plate), layout.plate};
        int cost = Inside(plate, layout.view) ? 0 : kOutside;
        for (const CaptionBox& o : layout.obstacles) cost += Overlap(plate, o) ? 1 : 0;
        if (cost == 0) return side;
        if (bestCost < 0 || cost < bestCost) {
            best = side;
            bestCost = cost;
        }
    }
    return best;
}
