/*
 * Tests a way's locks in a fixed order and stops at the first that holds; LockMark builds on that
 * answer, so the map's mark and the room's message agree.
 */
#include "world/rules/ConnectionLock.h"

#include <algorithm>

using CUT::ECUTID;
using ELOCK_NEWS = maproom::ELOCK_NEWS;

ConnectionLockState ConnectionLock(const DUN::ConnectRoom& c, const std::function<bool(ECUTID)>& cleared,
                                   ETIMECATEGORY now) {
    ConnectionLockState s{false, kDefaultLockMessage};
    auto own = [&s](const std::string& msg) {
        s.locked = true;
        // A lock without words of its own keeps whatever the message holds by then.
        if (!msg.empty()) s.message = msg;
        return s;
    };
    if (c.LOCK_CLEAR_CUTID != ECUTID::NONE && cleared(c.LOCK_CLEAR_CUTID)) return own(c.LOCK_CLEAR_CUTID_MSG);
    if (c.LOCK_NOT_CLEAR_CUTID != ECUTID::NONE) {
        if (!cleared(c.LOCK_NOT_CLEAR_CUTID)) return own(c.LOCK_NOT_CLEAR_CUTID_MSG);
        // From here a time lock without its own words returns an empty message, not the default.
        // An open way can carry text too, so test locked first.
        s.message.clear();
    }
    if (std::ranges::find(c.LOCK_TIMECATE, now) != c.LOCK_TIMECATE.end()) return own(c.LOCK_TIMECATE_MSG);
    s.locked = false;
    return s;
}

ELOCK_NEWS LockMark(const DUN::ConnectRoom& c, const std::function<bool(ECUTID)>& cleared, ETIMECATEGORY now) {
    if (!ConnectionLock(c, cleared, now).locked) return ELOCK_NEWS::NONE;
    switch (c.CONNECTWAY) {
        case DUN::EWAY::NORTH:
            return ELOCK_NEWS::N;
        case DUN::EWAY::EAST:
            return ELOCK_NEWS::E;
        case DUN::EWAY::WEST:
            return ELOCK_NEWS::W;
        case DUN::EWAY::SOUTH:
            return ELOCK_NEWS::S;
        default:
            return ELOCK_NEWS::NONE;
    }
}
