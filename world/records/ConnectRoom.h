/*
 * Plain data for one exit: a direction, a target given as floor plus room id, and lock conditions
 * with their messages. Fields hands every member with its key to a visitor, so one template serves
 * whatever walks the record.
 */
#pragma once
// One way out of a room.
#include <string>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "items/records/ItemMonoRef.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/EROOMID.h"
#include "world/records/EWAY.h"

namespace DUN {

struct ConnectRoom {
    EWAY CONNECTWAY = EWAY::NORTH_WEST;
    int CONNECTFLOOR = 0;
    EROOMID CONNECTROOMID = EROOMID::NOTHING;
    ITEM::ItemMonoRef LOCK_ITEM;  // carried, never read
    CUT::ECUTID LOCK_CLEAR_CUTID = CUT::ECUTID::NONE;
    std::string LOCK_CLEAR_CUTID_MSG;
    CUT::ECUTID LOCK_NOT_CLEAR_CUTID = CUT::ECUTID::NONE;
    std::string LOCK_NOT_CLEAR_CUTID_MSG;
    std::vector<ETIMECATEGORY> LOCK_TIMECATE;
    std::string LOCK_TIMECATE_MSG;

    // The strings are keys of the dungeon JSON, so a renamed key no longer matches existing data.
    // The three CONNECT keys are also spelled out in ReadDungeonObject's required list and must
    // change together with it.
    template <class V>
    void Fields(V& v) {
        v("CONNECTWAY", CONNECTWAY);
        v("CONNECTFLOOR", CONNECTFLOOR);
        v("CONNECTROOMID", CONNECTROOMID);
        v("LOCK_ITEM", LOCK_ITEM);
        v("LOCK_CLEAR_CUTID", LOCK_CLEAR_CUTID);
        v("LOCK_CLEAR_CUTID_MSG", LOCK_CLEAR_CUTID_MSG);
        v("LOCK_NOT_CLEAR_CUTID", LOCK_NOT_CLEAR_CUTID);
        v("LOCK_NOT_CLEAR_CUTID_MSG", LOCK_NOT_CLEAR_CUTID_MSG);
        v("LOCK_TIMECATE", LOCK_TIMECATE);
        v("LOCK_TIMECATE_MSG", LOCK_TIMECATE_MSG);
    }
};

}  // namespace DUN
