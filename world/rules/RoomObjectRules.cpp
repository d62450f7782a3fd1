/*
 * Decides from story, time, party and opened objects what a room shows; placing and the gate mark
 * both build on IsVisible.
 */
#include "world/rules/RoomObjectRules.h"

#include <algorithm>

using DUN::EEVENT;

bool IsVisible(const DUN::RoomObj& o, const RoomObjectConditions& c) {
    // The empty check is needed because all_of is true for an empty list, which would hide an
    // object without hide conditions. The show list below wants just that result.
    const bool allHidden = !o.HIDE_CLEARCONCUT.empty() && std::ranges::all_of(o.HIDE_CLEARCONCUT, c.cleared);
    const bool allShown = std::ranges::all_of(o.SHOW_CLEARCONCUT, c.cleared);
    const bool time = o.SHOW_TIMECATE.empty() || std::ranges::find(o.SHOW_TIMECATE, c.now) != o.SHOW_TIMECATE.end();
    return !allHidden && allShown && time;
}

bool ShouldPlace(const DUN::RoomObj& o, const RoomObjectConditions& c) {
    if (!IsVisible(o, c)) return false;
    if ((o.EVENT == EEVENT::BOSS || o.EVENT == EEVENT::GATE || o.EVENT == EEVENT::WGATE) && c.opened(o.OBJID))
        return false;
    if (o.EVENT == EEVENT::TALK && o.PARTYINID != 0 && !c.inParty(o.PARTYINID)) return false;
    if (o.OBJID == "XXX" && !c.debugMode) return false;
    return true;
}

int GateMark(const std::vector<DUN::RoomObj>& objs, const RoomObjectConditions& c) {
    for (const auto& o : objs) {
        // Only the first gate that passes counts; hidden or opened ones are passed over.
        if (o.EVENT != EEVENT::GATE && o.EVENT != EEVENT::WGATE) continue;
        if (!IsVisible(o, c) || c.opened(o.OBJID)) continue;
        return o.EVENT == EEVENT::GATE ? 1 : 2;
    }
    return 0;
}
