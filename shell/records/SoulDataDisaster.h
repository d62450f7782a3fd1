#pragma once
// A scheduled disaster of the dungeon code (SoulData::DayOfDisater); not part of the save record.
#include <vector>

#include "shell/records/SoulDataRecord.h"
#include "world/records/EDUNGEONID.h"
#include "world/records/EROOMID.h"
#include "world/records/RoomObj.h"

struct SoulDataRecord::DayOfDisater {
    int ID = 0;
    int DAY = 0;
    DUN::EDUNGEONID DUNGEONID = DUN::EDUNGEONID::NOTHING;
    int FLOOR = 0;
    DUN::EROOMID ROOMID = DUN::EROOMID::NOTHING;
    std::vector<DUN::RoomObj> OBJs;
    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("DAY", DAY);
        v("DUNGEONID", DUNGEONID);
        v("FLOOR", FLOOR);
        v("ROOMID", ROOMID);
        v("OBJs", OBJs);
    }
};
