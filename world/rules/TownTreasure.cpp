/*
 * Tells treasure events by their type range and keeps the caller's list of taken one-time ids.
 */
#include "world/rules/TownTreasure.h"

#include <algorithm>

bool IsTreasure(const EV::Event& e) {
    const int t = static_cast<int>(e.TYPE);
    return t >= static_cast<int>(EV::EVENTTYPE::ITEM_N) && t <= static_cast<int>(EV::EVENTTYPE::ITEM_UR);
}

bool TreasureTaken(const EV::Event& e, const std::vector<int>& takenEventIds) {
    return IsTreasure(e) && e.INTERVAL == EV::EVENTINTERVAL::ONETIME &&
           std::find(takenEventIds.begin(), takenEventIds.end(), e.EVENTID) != takenEventIds.end();
}

bool TakeTreasure(const EV::Event& e, std::vector<int>& takenEventIds) {
    // Also refuses events that are not treasure. Checking before adding keeps an id from being
    // listed twice; repeatable treasure is never listed and succeeds each time.
    if (!IsTreasure(e) || TreasureTaken(e, takenEventIds)) return false;
    if (e.INTERVAL == EV::EVENTINTERVAL::ONETIME) takenEventIds.push_back(e.EVENTID);
    return true;
}
