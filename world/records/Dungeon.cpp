/*
 * Finds a room by scanning for floor and id together; the first match wins, and the pointer is
 * into ROOMs, so changing that vector can invalidate it.
 */
#include "world/records/Dungeon.h"

namespace DUN {

const Room* Dungeon::FindRoom(int floor, EROOMID id) const {
    for (const auto& room : ROOMs)
        if (room.FLOOR == floor && room.ROOMID == id) return &room;
    return nullptr;
}

}  // namespace DUN
