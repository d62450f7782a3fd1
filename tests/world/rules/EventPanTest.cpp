// The map's resting place for a selected event: centred on it unless that pushes another icon past the room
// the view leaves, as long as every icon fits; above the pictures along the view's foot when they fit there.
#include "world/rules/EventPan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EventPanTest, CentresTheEventUnlessAnotherIconWouldLeaveTheView) {
    // The first sample district's icons, from its left edge to its move to the next district.
    const std::vector<Vector3> district{{-220, 140, 0}, {-60, -180, 0}, {120, -40, 0},
                                        {300, 0, 0},    {40, 200, 0},   {-260, -120, 0}};
    const Vector2 room{410, 240};
    struct Row {
        const char* what;
        Vector3 selected;
        std::vector<Vector3> icons;
        Vector2 room;
        Vector3 want;
        float floor = -1e9f;
    } const rows[] = {
        {"every icon fits with the event centred", {120, -40, 0}, district, room, {-120, 40, 0}},
        {"the move on the right would leave the view: as far left as keeps it in",
         {-220, 140, 0},
         district,
         room,
         {110, -60, 0}},
        {"the leftmost icon keeps the pan from going further left", {300, 0, 0}, district, room, {-150, 0, 0}},
        {"a lone icon is centred", {500, -600, 0}, {{500, -600, 0}}, room, {-500, 600, 0}},
        {"an axis whose icons can't all show centres the event",
         {0, 0, 0},
         {{-900, 10, 0}, {0, 0, 0}, {900, -10, 0}},
         room,
         {0, 0, 0}},
        {"the selected icon counts even when it is not in the list", {400, 0, 0}, {{-300, 0, 0}}, room, {-110, 0, 0}},
        {"at the room's very edge the centring stands", {0, 0, 0}, {{410, 240, 0}}, room, {0, 0, 0}},
        {"pictures along the foot: the icons keep above them", {-220, 140, 0}, district, room, {110, 28, 0}, -152},
        {"icons that can't all keep above the pictures keep to the view",
         {-220, 140, 0},
         district,
         room,
         {110, -60, 0},
         -100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Vector3 got = EventPan(r.selected, r.icons, r.room, r.floor);
        EXPECT_FLOAT_EQ(got.x, r.want.x);
        EXPECT_FLOAT_EQ(got.y, r.want.y);
        EXPECT_FLOAT_EQ(got.z, 0);
    }
}

}  // namespace
