#pragma once
// Whether a room object is placed in the room now, and the gate mark a room's objects give its node.
#include <functional>
#include <string>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/RoomObj.h"

struct RoomObjectConditions {
    std::function<bool(CUT::ECUTID)> cleared;
    ETIMECATEGORY now = ETIMECATEGORY::NO;
    std::function<bool(const std::string& objid)> opened;  // in this dungeon
    std::function<bool(int id)> inParty;
    bool debugMode = false;
};

// Shown by story and time: HIDE_CLEARCONCUT not all cleared, SHOW_CLEARCONCUT all cleared, SHOW_TIMECATE
// holding the time of day (each list empty: no condition).
bool IsVisible(const DUN::RoomObj& o, const RoomObjectConditions& c);
// Placed: visible, a boss or gate not yet broken, a talking figure tied to a member only while that member is
// in the party, and an "XXX" object only in the debug mode.
bool ShouldPlace(const DUN::RoomObj& o, const RoomObjectConditions& c);
// The first visible, unbroken GATE (1) or WGATE (2) among the objects, in order; 0 when none.
int GateMark(const std::vector<DUN::RoomObj>& objs, const RoomObjectConditions& c);
