// Where the selected icon's caption goes: the first place that stays in the view and covers nothing (its line
// included), in the plate's preferred shape before its other, else the one covering the fewest, and leaving the
// view is worse than covering; where the plate sits for a place and where its line points.
#include "world/rules/CaptionSide.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = CaptionSide;

TEST(CaptionSideTest, TheCaptionTakesTheFirstFreePlaceElseTheLeastCovered) {
    const float gap = 96;  // the marker's frame and shortest line, at its scale
    const Vector2 plate{280, 140}, view{1060, 720};
    auto icon = [](float x, float y) { return CaptionBox{{x, y}, {96, 96}}; };
    // Beside the icon a plate slides up to 50 (140 / 2 less the inset), above or below it up to 120.
    struct Row {
        const char* what;
        Vector2 at;
        std::vector<CaptionBox> obstacles;
        CaptionPlace want;
    } const rows[] = {
        {"nothing near: the right", {0, 0}, {}, {S::Right, 0, 0}},
        {"an icon under the right plate: the left", {0, 0}, {icon(260, 40)}, {S::Left, 0, 0}},
        {"both sides taken low: the right, raised halfway",
         {0, 0},
         {icon(260, -100), icon(-260, -100)},
         {S::Right, 25, 0}},
        {"both sides taken high and the right low too: the left, lowered",
         {0, 0},
         {icon(260, 110), icon(-260, 110), icon(264, -120)},
         {S::Left, -25, 0}},
        {"near the view's right edge: the left", {300, 0}, {}, {S::Left, 0, 0}},
        {"a hold button at the edge counts as well", {100, 0}, {{{485, 0}, {70, 70}}}, {S::Left, 0, 0}},
        {"every side beside it taken: above", {0, 0}, {icon(260, 0), icon(-260, 0)}, {S::Above, 0, 0}},
        {"and above taken too: below", {0, 0}, {icon(260, 0), icon(-260, 0), icon(0, 200)}, {S::Below, 0, 0}},
        {"in the top right corner with its left taken: below, flipped away from the edge",
         {450, 240},
         {icon(180, 240)},
         {S::Below, -60, 0}},
        {"an icon between the frame and the plate takes the line's place",
         {0, 0},
         {{{80, 0}, {20, 20}}},
         {S::Left, 0, 0}},
        {"icons close at every corner: a longer line past them",
         {0, 0},
         {icon(140, 100), icon(140, -100), icon(-140, 100), icon(-140, -100)},
         {S::Right, 0, 100}},
        {"covering an icon inside the view beats leaving it",
         {400, 0},
         {icon(136, 0), icon(400, 200), icon(400, -200)},
         {S::Left, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CaptionLayout layout;
        layout.icon = r.at;
        layout.gap = gap;
        layout.plates = {plate};
        layout.view = view;
        layout.obstacles = r.obstacles;
        const CaptionPlace got = PickCaptionPlace(layout);
        EXPECT_EQ(int(got.side), int(r.want.side));
        EXPECT_FLOAT_EQ(got.slide, r.want.slide);
        EXPECT_FLOAT_EQ(got.extra, r.want.extra);
    }
}

TEST(CaptionSideTest, ThePlatesOtherShapeWhenTheFirstFindsNoRoomNearTheIcon) {
    // A low wide plate (the rows under the name side by side) and a tall narrow one (stacked).
    const std::vector<Vector2> shapes = {{340, 93}, {210, 130}};
    auto icon = [](float x, float y) { return CaptionBox{{x, y}, {96, 96}}; };
    // Near the map's top left: the district's name and the up button above, an icon down to the right.
    const std::vector<CaptionBox> top = {
        icon(220, 80), {{0, 315}, {70, 70}}, {{-300, 320}, {440, 60}}, icon(-160, -40), icon(20, -100)};
    struct Row {
        const char* what;
        std::vector<CaptionBox> obstacles;
        CaptionPlace want;
    } const rows[] = {
        {"room on the right: the preferred shape", {}, {S::Right, 0, 0, 0}},
        {"the wide plate runs past the view on the left and covers on every other side: the narrow one, left",
         top,
         {S::Left, 0, 0, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CaptionLayout layout;
        layout.icon = {-100, 140};
        layout.gap = 96;
        layout.plates = shapes;
        layout.view = {1060, 720};
        layout.obstacles = r.obstacles;
        const CaptionPlace got = PickCaptionPlace(layout);
        EXPECT_EQ(int(got.side), int(r.want.side));
        EXPECT_FLOAT_EQ(got.slide, r.want.slide);
        EXPECT_FLOAT_EQ(got.extra, r.want.extra);
        EXPECT_EQ(got.shape, r.want.shape);
    }
}

TEST(CaptionSideTest, ThePlateSitsPastTheLineOnItsSideAndTheLinePointsThere) {
    const Vector2 plate{240, 120};
    struct Row {
        CaptionPlace place;
        Vector2 offset, direction;
    } const rows[] = {
        {{S::Right, 0, 0}, {220, 0}, {1, 0}},       {{S::Left, 0, 0}, {-220, 0}, {-1, 0}},
        {{S::Right, 40, 0}, {220, 40}, {1, 0}},     {{S::Left, -40, 50}, {-270, -40}, {-1, 0}},
        {{S::Above, 0, 0}, {0, 160}, {0, 1}},       {{S::Below, 0, 0}, {0, -160}, {0, -1}},
        {{S::Above, -100, 0}, {-100, 160}, {0, 1}}, {{S::Below, 100, 100}, {100, -260}, {0, -1}},
    };
    for (const Row& r : rows) {
        const Vector2 got = CaptionOffset(r.place, 100, plate);
        EXPECT_FLOAT_EQ(got.x, r.offset.x);
        EXPECT_FLOAT_EQ(got.y, r.offset.y);
        const Vector2 dir = CaptionDirection(r.place.side);
        EXPECT_FLOAT_EQ(dir.x, r.direction.x);
        EXPECT_FLOAT_EQ(dir.y, r.direction.y);
    }
}

}  // namespace
