/*
 * Searches candidate plates in a fixed nested order and scores each by what it would cover.
 * PickCaptionPlace positions a candidate with CaptionOffset, tests it with Inside and Overlap, and
 * returns at the first cost of zero; otherwise the cheapest candidate wins. Boxes hold a centre
 * and a full size, so the tests double distances instead of halving sizes.
 */
#include "world/rules/CaptionSide.h"

#include <algorithm>
#include <cmath>

namespace {
bool Overlap(const CaptionBox& a, const CaptionBox& b) {
    // Strict comparisons: boxes that merely touch don't overlap.
    return std::abs(a.centre.x - b.centre.x) * 2 < a.size.x + b.size.x &&
           std::abs(a.centre.y - b.centre.y) * 2 < a.size.y + b.size.y;
}

bool Inside(const CaptionBox& box, Vector2 view) {
    return std::abs(box.centre.x) * 2 + box.size.x <= view.x && std::abs(box.centre.y) * 2 + box.size.y <= view.y;
}

bool Beside(CaptionSide side) { return side == CaptionSide::Right || side == CaptionSide::Left; }
}  // namespace

Vector2 CaptionDirection(CaptionSide side) {
    switch (side) {
        case CaptionSide::Left:
            return {-1, 0};
        case CaptionSide::Above:
            return {0, 1};
        case CaptionSide::Below:
            return {0, -1};
        default:
            return {1, 0};
    }
}

Vector2 CaptionOffset(const CaptionPlace& place, float gap, Vector2 plate) {
    const Vector2 dir = CaptionDirection(place.side);
    const float reach = gap + place.extra;
    // Gap 40, extra 50 and a plate 200 wide on the right put the centre at x = 90 + 100 = 190.
    if (Beside(place.side)) return {dir.x * (reach + plate.x / 2), place.slide};
    return {place.slide, dir.y * (reach + plate.y / 2)};
}

CaptionPlace PickCaptionPlace(const CaptionLayout& layout) {
    constexpr int kOutside = 1000;  // leaving the view is worse than covering any number of icons
    // The line from the icon's centre to the plate's near edge, as thick as drawn, takes the same test.
    constexpr float kLine = 6;
    constexpr float kSlides[] = {0, 0.5f, -0.5f, 1, -1};
    constexpr CaptionSide kSides[2][2] = {{CaptionSide::Right, CaptionSide::Left},
                                          {CaptionSide::Above, CaptionSide::Below}};
    CaptionPlace best;
    int bestCost = -1;
    for (float extra = 0; extra <= kCaptionLineMost; extra += kCaptionLineStep)
        for (size_t shape = 0; shape < layout.plates.size(); ++shape) {
            const Vector2 size = layout.plates[shape];
            // A plate 100 high may slide 30 either way; one 30 high gets 0, so its five slides
            // coincide.
            const float besideRoom = std::max(0.0f, size.y / 2 - kCaptionLineInset);
            const float aboveRoom = std::max(0.0f, size.x / 2 - kCaptionLineInset);
            // Both sides of a pair are tried at one slide before the next slide, and both beside
            // places before any above or below.
            for (const auto& pair : kSides)
                for (float slide : kSlides)
                    for (CaptionSide side : pair) {
                        const bool beside = Beside(side);
                        const CaptionPlace place{side, slide * (beside ? besideRoom : aboveRoom), extra, shape};
                        const CaptionBox plate{layout.icon + CaptionOffset(place, layout.gap, size), size};
                        const float length = layout.gap + extra;
                        const CaptionBox line{layout.icon + CaptionDirection(side) * (length / 2),
                                              beside ? Vector2{length, kLine} : Vector2{kLine, length}};
                        int cost = Inside(plate, layout.view) ? 0 : kOutside;
                        // An obstacle under both plate and line counts once.
                        for (const CaptionBox& o : layout.obstacles)
                            cost += Overlap(plate, o) || Overlap(line, o) ? 1 : 0;
                        if (cost == 0) return place;
                        // The strict comparison keeps the earlier candidate on a tie.
                        if (bestCost < 0 || cost < bestCost) {
                            best = place;
                            bestCost = cost;
                        }
                    }
        }
    return best;
}
