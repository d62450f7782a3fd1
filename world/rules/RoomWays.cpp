/*
 * Maps compass ways to offsets, door sides and panel heights, and floors and room names to
 * captions and wall pictures. Each function depends on its arguments alone.
 */
#include "world/rules/RoomWays.h"

#include <cstdlib>

using DUN::EWAY;

namespace RoomWays {

EWAY ChangeWAY(EWAY way) {
    switch (way) {
        case EWAY::NORTH:
            return EWAY::SOUTH;
        case EWAY::SOUTH:
            return EWAY::NORTH;
        case EWAY::WEST:
            return EWAY::EAST;
        // EAST lands here along with the diagonals, so reversing a diagonal twice gives EAST, not
        // the way it began with.
        default:
            return EWAY::WEST;
    }
}

Vector3 GetRPOS(EWAY way) {
    switch (way) {
        case EWAY::NORTH:
            return {0, 130, 0};
        case EWAY::SOUTH:
            return {0, -140, 0};
        case EWAY::WEST:
            return {-190, 0, 0};
        case EWAY::EAST:
            return {190, 0, 0};
        default:
            return {0, 0, 0};
    }
}

Vector3 GetRPOSMAP(EWAY way, Vector3 pos) {
    switch (way) {
        case EWAY::NORTH:
            return pos + Vector3{0, 30, 0};
        case EWAY::SOUTH:
            return pos + Vector3{0, -30, 0};
        case EWAY::WEST:
            return pos + Vector3{-40, 0, 0};
        case EWAY::EAST:
            return pos + Vector3{40, 0, 0};
        default:
            return pos;
    }
}

// Opposite steps must cancel out: the floor map walk recognises a room it comes back to by its
// position as well as its id.
Vector2 MapStep(EWAY way) {
    switch (way) {
        case EWAY::NORTH:
            return {0, 25};
        case EWAY::SOUTH:
            return {0, -25};
        case EWAY::WEST:
            return {-40, 0};
        case EWAY::EAST:
            return {40, 0};
        default:
            return {0, 0};
    }
}

// Flags are only switched on, so calling this for each connection in turn gathers a room's sides.
// The tests are independent, letting NORTH_WEST set both north and west.
void AddDoor(DoorFlags& f, EWAY way) {
    if (way == EWAY::NORTH_WEST || way == EWAY::WEST || way == EWAY::SOUTH_WEST) f.west = true;
    if (way == EWAY::NORTH_EAST || way == EWAY::EAST || way == EWAY::SOUTH_EAST) f.east = true;
    if (way == EWAY::NORTH_WEST || way == EWAY::NORTH || way == EWAY::NORTH_EAST) f.north = true;
    if (way == EWAY::SOUTH_WEST || way == EWAY::SOUTH || way == EWAY::SOUTH_EAST) f.south = true;
}

float MapPanelDrop(const DoorFlags& f) {
    if (f.north && !f.south && !f.west && !f.east) return 640;
    if (f.south && !f.north && !f.west && !f.east) return 380;
    // Covers no doors, a side door, or north and south together.
    return 555;
}

std::string FloorCaption(int floor) {
    return floor < 0 ? "B" + std::to_string(std::abs(floor)) : std::to_string(floor);
}

int WallVariant(std::string_view roomName) {
    if (roomName.empty() || roomName[0] < 'A' || roomName[0] > 'Z') return -1;
    // Letters repeat every five: A gives 0, E gives 4, F gives 0 again and G gives 1.
    return (roomName[0] - 'A') % 5;
}

}  // namespace RoomWays
