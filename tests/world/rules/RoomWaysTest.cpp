// The compass rules of the room view and the floor map.
#include <gtest/gtest.h>

#include "world/rules/RoomWays.h"

using DUN::EWAY;
using namespace RoomWays;

// The room view, the map step and the map node each have their own distances, so they can't be
// derived from one another: north is 130 in the room view, 25 as a map step, and 30 from the given
// map position, 20 to 50. Diagonals have no offset, and their reverse is WEST.
TEST(RoomWays, ReverseAndOffsetsByWay) {
    const struct {
        EWAY way, reverse;
        Vector3 node;
        Vector2 map;
        Vector3 mapNode;  // from (10, 20, 0)
    } cases[] = {
        {EWAY::NORTH, EWAY::SOUTH, {0, 130, 0}, {0, 25}, {10, 50, 0}},
        {EWAY::SOUTH, EWAY::NORTH, {0, -140, 0}, {0, -25}, {10, -10, 0}},
        {EWAY::WEST, EWAY::EAST, {-190, 0, 0}, {-40, 0}, {-30, 20, 0}},
        {EWAY::EAST, EWAY::WEST, {190, 0, 0}, {40, 0}, {50, 20, 0}},
        {EWAY::NORTH_EAST, EWAY::WEST, {0, 0, 0}, {0, 0}, {10, 20, 0}},
        {EWAY::SOUTH_WEST, EWAY::WEST, {0, 0, 0}, {0, 0}, {10, 20, 0}},
        {EWAY::NORTH_WEST, EWAY::WEST, {0, 0, 0}, {0, 0}, {10, 20, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        EXPECT_EQ(ChangeWAY(c.way), c.reverse);
        EXPECT_EQ(GetRPOS(c.way), c.node);
        EXPECT_EQ(MapStep(c.way), c.map);
        EXPECT_EQ(GetRPOSMAP(c.way, {10, 20, 0}), c.mapNode);
    }
}

// The flags stand in the order north, south, west, east. North without south drops the panel by
// 640 and south without north by 380 when no side door is open; the other mixes listed take 555.
TEST(RoomWays, DoorSidesPlaceTheRoomViewPanel) {
    const struct {
        std::vector<EWAY> ways;
        DoorFlags flags;
        float drop;
    } cases[] = {
        {{EWAY::NORTH}, {true, false, false, false}, 640},
        {{EWAY::SOUTH}, {false, true, false, false}, 380},
        {{}, {}, 555},
        {{EWAY::NORTH, EWAY::SOUTH}, {true, true, false, false}, 555},
        {{EWAY::NORTH_WEST}, {true, false, true, false}, 555},  // a diagonal opens both its sides
        {{EWAY::SOUTH_EAST, EWAY::WEST}, {false, true, true, true}, 555},
    };
    for (const auto& c : cases) {
        DoorFlags f;
        for (EWAY w : c.ways) AddDoor(f, w);
        EXPECT_EQ(f, c.flags);
        EXPECT_EQ(MapPanelDrop(f), c.drop);
    }
}

// Floors below zero are written with a B and no minus sign. The first letter picks the wall: each
// variant listed equals its place counted from A = 0, modulo 5, so X at 23 gives 3 and Z at 25
// gives 0. An empty name has no letter and gives -1.
TEST(RoomWays, FloorCaptionAndWallVariant) {
    EXPECT_EQ(FloorCaption(-2), "B2");
    EXPECT_EQ(FloorCaption(0), "0");
    EXPECT_EQ(FloorCaption(3), "3");
    const struct {
        const char* room;
        int variant;
    } cases[] = {{"A", 0},       {"F", 0},    {"B", 1},
                 {"G", 1},       {"B11", 1},  {"D", 3},
                 {"X", 3},       {"EXIT", 4}, {"EXIT_DISCOVER", 4},
                 {"NOTHING", 3}, {"Z07", 0},  {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(WallVariant(c.room), c.variant) << c.room;
}
