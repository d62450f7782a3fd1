// The hold buttons' pan: 30 units a frame per held direction, never reaching 800 from the centre.
#include <gtest/gtest.h>

#include "world/MapJoyStickManager.h"

namespace {

TEST(MapJoyStickManagerTest, HeldDirectionsMoveTheMapWithinItsBounds) {
    struct Row {
        Vector3 at;
        bool right, left, up, down;
        Vector3 want;
    } const rows[] = {
        {{0, 0, 5}, false, false, false, false, {0, 0, 0}},  // z always goes to 0
        {{0, 0, 0}, true, false, false, false, {-30, 0, 0}},
        {{0, 0, 0}, false, true, false, false, {30, 0, 0}},
        {{0, 0, 0}, false, false, true, false, {0, -30, 0}},
        {{0, 0, 0}, false, false, false, true, {0, 30, 0}},
        {{-760, 0, 0}, true, false, false, false, {-790, 0, 0}},
        {{-770, 0, 0}, true, false, false, false, {-770, 0, 0}},  // -800 is never reached
        {{770, 770, 0}, false, true, false, true, {770, 770, 0}},
        {{10, 10, 0}, true, true, true, true, {10, 10, 0}},  // opposite holds cancel out
    };
    for (const Row& r : rows) {
        const Vector3 got = PannedMapPosition(r.at, r.right, r.left, r.up, r.down);
        EXPECT_FLOAT_EQ(got.x, r.want.x);
        EXPECT_FLOAT_EQ(got.y, r.want.y);
        EXPECT_FLOAT_EQ(got.z, r.want.z);
    }
}

}  // namespace
