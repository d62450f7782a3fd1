#pragma once
// The compass rules of the room view and the floor map: the reverse of a way, where a neighbour node sits,
// one grid step of the floor map, the door sides a room's connections open, where the room view's panel
// stands, the floor caption and the wall variant a room's name picks.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "world/records/ConnectRoom.h"
#include "world/records/EWAY.h"

namespace RoomWays {

// NORTH and SOUTH swap, WEST and EAST swap; every other way gives WEST.
DUN::EWAY ChangeWAY(DUN::EWAY way);
// A neighbour node's offset from the node it hangs off: N (0, 130), S (0, -140), W (-190, 0), E (190, 0).
Vector3 GetRPOS(DUN::EWAY way);
// One step of the floor map's grid: N +25 in y, S -25, W -40 in x, E +40; other ways stay put.
Vector2 MapStep(DUN::EWAY way);
// A map position moved one node along a way: N +30 in y, S -30, W -40 in x, E +40; other ways stay put.
Vector3 GetRPOSMAP(DUN::EWAY way, Vector3 pos);

// The sides of a room that open onto a connection.
struct DoorFlags {
    bool north = false, south = false, west = false, east = false;
    bool operator==(const DoorFlags&) const = default;
};
// Each diagonal opens both of its sides.
void AddDoor(DoorFlags& flags, DUN::EWAY way);
// The room view's panel sits 640 down when only the north side opens, 380 when only the south does, else 555.
float MapPanelDrop(const DoorFlags& flags);

// "3", "0", or "B2" for floor -2.
std::string FloorCaption(int floor);
// Which of the five wall pictures a room takes: the first letter of its name counted from A, modulo 5
// (0 the base picture, 1..4 the variants). A name without a leading capital letter gives -1.
int WallVariant(std::string_view roomName);

}  // namespace RoomWays
