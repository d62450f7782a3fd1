// The floor map's walk over a small floor: positions by way, visited rooms in full, their neighbours faint,
// exits once the room before them is visited, lock marks, and where the drawing of another floor starts.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "world/rules/FloorMapLayout.h"

using DUN::EEVENT;
using DUN::EROOMID;
using DUN::EWAY;

namespace {

// Builds a dungeon of two floors, marks chosen rooms as visited and checks the nodes that
// FloorMapLayout returns for a floor. SerchStartRoom first finds the room where the drawing
// begins, and the layout then places the others by following their ways from it. Visits, time of
// day and the current room are passed in through FloorMapInput, so a test can vary them without
// touching the dungeon.
DUN::ConnectRoom Way(EWAY way, int floor, EROOMID to) {
    DUN::ConnectRoom c;
    c.CONNECTWAY = way;
    c.CONNECTFLOOR = floor;
    c.CONNECTROOMID = to;
    return c;
}

// The target floor and room are what SerchStartRoom looks for when it needs the place where
// another floor's drawing starts.
DUN::RoomObj Stairs(EEVENT kind, int floor, EROOMID to) {
    DUN::RoomObj o;
    o.EVENT = kind;
    o.MOVEFLOOR = floor;
    o.MOVEROOMID = to;
    return o;
}

// Floor 1: EXIT - A - B - D, C north of B; D's stairs go up to floor 2's A. B's way back west closes at night.
DUN::Dungeon Station() {
    DUN::Dungeon d;
    d.START_FLOOR = 1;
    d.START_ROOM = EROOMID::A;
    // The returned reference points into d.ROOMs and holds only until the next room is added,
    // since push_back may move the elements. The calls below therefore use it within their own
    // statement.
    auto room = [&d](int floor, EROOMID id, std::vector<DUN::ConnectRoom> ways) -> DUN::Room& {
        DUN::Room r;
        r.FLOOR = floor;
        r.ROOMID = id;
        r.CONNECTROOMs = std::move(ways);
        d.ROOMs.push_back(r);
        return d.ROOMs.back();
    };
    room(1, EROOMID::A, {Way(EWAY::EAST, 1, EROOMID::B), Way(EWAY::WEST, 1, EROOMID::EXIT)});
    // The night lock goes on the first way in the list, the one west to A. A's own way east to B
    // has no lock, so only B's side is closed.
    room(1, EROOMID::B,
         {Way(EWAY::WEST, 1, EROOMID::A), Way(EWAY::NORTH, 1, EROOMID::C), Way(EWAY::EAST, 1, EROOMID::D)})
        .CONNECTROOMs[0]
        .LOCK_TIMECATE = {ETIMECATEGORY::NIGHT};
    room(1, EROOMID::C, {Way(EWAY::SOUTH, 1, EROOMID::B)});
    room(1, EROOMID::D, {Way(EWAY::WEST, 1, EROOMID::B)}).ROOMOBJs = {Stairs(EEVENT::KAIDAN_UP, 2, EROOMID::A)};
    room(2, EROOMID::A, {Way(EWAY::EAST, 2, EROOMID::B)}).ROOMOBJs = {Stairs(EEVENT::KAIDAN_DOWN, 1, EROOMID::D)};
    room(2, EROOMID::B, {Way(EWAY::WEST, 2, EROOMID::A)});
    return d;
}

// The test sets seen and now before calling Draw, which reads both at the time of the call. An
// empty seen means that no room has been visited, not even the current one.
struct Map {
    DUN::Dungeon dungeon = Station();
    std::set<std::pair<int, EROOMID>> seen;
    ETIMECATEGORY now = ETIMECATEGORY::DAY;

    std::vector<FloorMapNode> Draw(int floor, EROOMID here) {
        FloorMapInput in{dungeon,
                         [this](int f, EROOMID r) { return seen.contains({f, r}); },
                         [](CUT::ECUTID) { return false; },
                         now,
                         floor,
                         here};
        return FloorMapLayout(in, SerchStartRoom(in, floor, false, {}));
    }
};

// The pointer leads into the given vector, so that vector must outlive it. Null means that the
// layout made no node for the room, which differs from a node that isn't shown.
const FloorMapNode* Node(const std::vector<FloorMapNode>& nodes, EROOMID id) {
    for (const auto& n : nodes)
        if (n.ID == id) return &n;
    return nullptr;
}

}  // namespace

TEST(FloorMapLayout, FirstRoomShowsItsNeighboursFaintlyAndItsExit) {
    Map m;
    m.seen = {{1, EROOMID::A}};
    auto nodes = m.Draw(1, EROOMID::A);
    const FloorMapNode* a = Node(nodes, EROOMID::A);
    const FloorMapNode* b = Node(nodes, EROOMID::B);
    const FloorMapNode* exit = Node(nodes, EROOMID::EXIT);
    ASSERT_TRUE(a && b && exit);
    // The start room is the origin. A step east or west moves a room by 40 and a step north by 25
    // upwards, so B is at 40, 0 and C, north of B, at 40, 25.
    EXPECT_EQ(a->POS, Vector2(0, 0));
    EXPECT_TRUE(a->here);
    EXPECT_TRUE(a->lines[1] && a->lines[2]) << "east and west lines";
    EXPECT_EQ(b->POS, Vector2(40, 0));
    EXPECT_TRUE(b->shown);
    EXPECT_FLOAT_EQ(b->alpha, 0.2f);
    EXPECT_FALSE(b->here || b->up || b->down);
    EXPECT_EQ(exit->POS, Vector2(-40, 0));
    EXPECT_TRUE(exit->shown && exit->exit);
    for (EROOMID far : {EROOMID::C, EROOMID::D}) {
        // C and D lie beyond the unvisited B. The layout may leave them out or return them hidden;
        // both pass.
        if (const FloorMapNode* n = Node(nodes, far)) {
            EXPECT_FALSE(n->shown) << EnumName(far);
        }
    }
}

// No room is visited here, so the node for the exit exists but must be hidden, although A is the
// current room.
TEST(FloorMapLayout, ExitWaitsForTheRoomBeforeIt) {
    Map m;
    auto nodes = m.Draw(1, EROOMID::A);
    const FloorMapNode* exit = Node(nodes, EROOMID::EXIT);
    ASSERT_TRUE(exit);
    EXPECT_FALSE(exit->shown);
}

TEST(FloorMapLayout, VisitedRoomsInFullWithStairsAndLocks) {
    Map m;
    // C is left out on purpose: as an unvisited neighbour of B it must appear faintly at 0.2,
    // while the visited B has full alpha.
    m.seen = {{1, EROOMID::A}, {1, EROOMID::B}, {1, EROOMID::D}};
    m.now = ETIMECATEGORY::NIGHT;
    auto nodes = m.Draw(1, EROOMID::B);
    const FloorMapNode* a = Node(nodes, EROOMID::A);
    const FloorMapNode* b = Node(nodes, EROOMID::B);
    const FloorMapNode* c = Node(nodes, EROOMID::C);
    const FloorMapNode* d = Node(nodes, EROOMID::D);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_FALSE(a->here);
    EXPECT_TRUE(b->here);
    EXPECT_FLOAT_EQ(b->alpha, 1);
    // Index 2 is the west side for lines and locks alike. The lock appears because now is NIGHT,
    // the time set on B's way west.
    EXPECT_TRUE(b->lines[2] && b->locks[2]) << "the closed west way shows its line and its lock";
    EXPECT_FALSE(b->locks[0] || b->locks[1]);
    EXPECT_EQ(c->POS, Vector2(40, 25)) << "north of B";
    EXPECT_FLOAT_EQ(c->alpha, 0.2f);
    EXPECT_EQ(d->POS, Vector2(80, 0));
    EXPECT_TRUE(d->up && !d->here);
}

TEST(FloorMapLayout, AnotherFloorStartsWhereTheStairsArrive) {
    Map m;
    m.seen = {{2, EROOMID::A}};
    FloorMapInput in{m.dungeon,
                     [&m](int f, EROOMID r) {
                         return m.seen.contains({f, r});
                     },
                     [](CUT::ECUTID) { return false; },
                     ETIMECATEGORY::DAY,
                     2,
                     EROOMID::A};
    // D on floor 1 has stairs up to floor 2's A, so the drawing starts at A although the dungeon's
    // own start room is on floor 1.
    maproom start = SerchStartRoom(in, 2, false, {});
    EXPECT_EQ(start.FLOOR, 2);
    EXPECT_EQ(start.EROOMID, EROOMID::A);
    auto nodes = FloorMapLayout(in, start);
    const FloorMapNode* a = Node(nodes, EROOMID::A);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->down && a->here);
    EXPECT_EQ(Node(nodes, EROOMID::B)->POS, Vector2(40, 0));

    // From floor -1 the search looks two floors up, at floor 1; nothing there leads to -1.
    maproom none = SerchStartRoom(in, -1, false, {});
    EXPECT_EQ(none.EROOMID, EROOMID::NOTHING);
    // Index 2 is floor 1's C by the order in Station. The same input finds the new stairs, so it
    // refers to the dungeon and does not hold a copy made earlier.
    m.dungeon.ROOMs[2].ROOMOBJs = {Stairs(EEVENT::KAIDAN_DOWN, -1, EROOMID::Z)};
    EXPECT_EQ(SerchStartRoom(in, -1, false, {}).EROOMID, EROOMID::Z);

    // The resume room is on floor 1 while floor 2 is asked for, so getting C back proves that the
    // stairs search, which would give A, was passed over.
    maproom resume;
    resume.FLOOR = 1;
    resume.EROOMID = EROOMID::C;
    EXPECT_EQ(SerchStartRoom(in, 2, true, resume).EROOMID, EROOMID::C) << "a pending resume wins";
}
