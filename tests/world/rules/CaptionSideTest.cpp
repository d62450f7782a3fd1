// The side of the selected icon its caption takes: the first that stays in the view and covers nothing, else
// the one covering the fewest, and leaving the view is worse than covering; where the plate and its line go.
#include "world/rules/CaptionSide.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CaptionSideTest, TheCaptionTakesTheFirstFreeSideElseTheLeastCovered) {
    const float gap = 120;  // the marker's frame and line, at its scale
    const Vector2 plate{288, 144}, view{1060, 720};
    auto icon = [](float x, float y) { return CaptionBox{{x, y}, {96, 96}}; };
    struct Row {
        const char* what;
        Vector2 at;
        std::vector<CaptionBox> obstacles;
        CaptionSide want;
    } const rows[] = {
        {"nothing near: the right", {0, 0}, {}, CaptionSide::Right},
        {"an icon under the right plate: the left", {0, 0}, {icon(260, 40)}, CaptionSide::Left},
        {"both sides taken low: the right, raised", {0, 0}, {icon(260, -50), icon(-260, -50)}, CaptionSide::RightUp},
        {"both sides taken high and the right low too: the left, lowered",
         {0, 0},
         {icon(260, 50), icon(-260, 50), icon(264, -130)},
         CaptionSide::LeftDown},
        {"near the view's right edge: the left", {300, 0}, {}, CaptionSide::Left},
        {"a hold button at the edge counts as well", {100, 0}, {{{485, 0}, {70, 70}}}, CaptionSide::Left},
        {"every side covers something: the fewest, the earlier on a tie",
         {0, 0},
         {icon(264, 0), icon(264, 72), icon(264, -72), icon(-264, 0), icon(0, 192), icon(0, -192)},
         CaptionSide::Left},
        {"every side beside it taken: above", {0, 0}, {icon(260, 0), icon(-260, 0)}, CaptionSide::Above},
        {"and above taken too: below", {0, 0}, {icon(260, 0), icon(-260, 0), icon(0, 200)}, CaptionSide::Below},
        {"covering an icon inside the view beats leaving it", {400, 0}, {icon(136, 0)}, CaptionSide::Left},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CaptionLayout layout;
        layout.icon = r.at;
        layout.gap = gap;
        layout.plate = plate;
        layout.view = view;
        layout.obstacles = r.obstacles;
        EXPECT_EQ(PickCaptionSide(layout), r.want);
    }
}

TEST(CaptionSideTest, ThePlateSitsPastTheGapOnItsSideAndTheLinePointsThere) {
    const Vector2 plate{240, 120};
    struct Row {
        CaptionSide side;
        Vector2 offset, direction;
    } const rows[] = {
        {CaptionSide::Right, {220, 0}, {1, 0}},       {CaptionSide::Left, {-220, 0}, {-1, 0}},
        {CaptionSide::RightUp, {220, 60}, {1, 0}},    {CaptionSide::LeftUp, {-220, 60}, {-1, 0}},
        {CaptionSide::RightDown, {220, -60}, {1, 0}}, {CaptionSide::LeftDown, {-220, -60}, {-1, 0}},
        {CaptionSide::Above, {0, 160}, {0, 1}},       {CaptionSide::Below, {0, -160}, {0, -1}},
    };
    for (const Row& r : rows) {
        const Vector2 got = CaptionOffset(r.side, 100, plate);
        EXPECT_FLOAT_EQ(got.x, r.offset.x);
        EXPECT_FLOAT_EQ(got.y, r.offset.y);
        const Vector2 dir = CaptionDirection(r.side);
        EXPECT_FLOAT_EQ(dir.x, r.direction.x);
        EXPECT_FLOAT_EQ(dir.y, r.direction.y);
    }
}

}  // namespace
