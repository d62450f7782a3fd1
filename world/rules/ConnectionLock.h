#pragma once
// Whether a room's way is closed now, and the words the room view shows for it: closed once its
// LOCK_CLEAR_CUTID is cleared, while its LOCK_NOT_CLEAR_CUTID is not, or in a listed time of day. The
// message is a word-table key (the default one unless the matching lock names its own); a
// LOCK_NOT_CLEAR_CUTID that is cleared empties it on the way to the time test.
#include <functional>
#include <string>

#include "cutscenes/records/ECUTID.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/ConnectRoom.h"
#include "world/records/maproom.h"

inline constexpr const char* kDefaultLockMessage = "いまはこのさきにすすむことができない";

struct ConnectionLockState {
    bool locked = false;
    std::string message;
};

ConnectionLockState ConnectionLock(const DUN::ConnectRoom& c, const std::function<bool(CUT::ECUTID)>& cleared,
                                   ETIMECATEGORY now);

// The floor map's lock mark of a closed way: its side, or NONE for an open way or a diagonal.
maproom::ELOCK_NEWS LockMark(const DUN::ConnectRoom& c, const std::function<bool(CUT::ECUTID)>& cleared,
                             ETIMECATEGORY now);
