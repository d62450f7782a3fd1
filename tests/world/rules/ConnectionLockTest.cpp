// When a room's way is closed, and what the room view and the floor map show for it.
#include <gtest/gtest.h>

#include <set>

#include "world/rules/ConnectionLock.h"

using CUT::ECUTID;
using DUN::EWAY;
using ELOCK_NEWS = maproom::ELOCK_NEWS;

// Checks when a connection between rooms counts as locked, which message it then gives and which
// side of the map gets the lock mark. The first test fills a ConnectRoom from each row and asks
// ConnectionLock and LockMark the same question, so the two can't disagree about a lock. The
// second keeps the lock closed and varies only the way, to pin the side of the mark.
TEST(ConnectionLock, LocksInOrderWithTheirMessages) {
    const ECUTID a = ECUTID::GATE01, b = ECUTID::IZUNA;
    // With both cut ids set the way is open only between them: with nothing cleared it is closed
    // by b, with b cleared it is open and the message is empty, and with a and b cleared it is
    // closed again by a.
    const struct {
        const char* why;
        ECUTID lockClear, lockNotClear;
        std::vector<ETIMECATEGORY> times;
        std::string timeMsg;
        std::set<ECUTID> clearedCuts;
        ETIMECATEGORY now;
        bool locked;
        std::string message;
        // Rows that leave this out get "clear". The last row passes an empty text instead, to show
        // that the default message then remains although the way is locked.
        std::string clearMsg = "clear";
    } cases[] = {
        {"open", ECUTID::NONE, ECUTID::NONE, {}, "", {}, ETIMECATEGORY::DAY, false, kDefaultLockMessage},
        {"closed once cleared", a, ECUTID::NONE, {}, "", {a}, ETIMECATEGORY::DAY, true, "clear"},
        {"open before", a, ECUTID::NONE, {}, "", {}, ETIMECATEGORY::DAY, false, kDefaultLockMessage},
        {"closed until cleared", ECUTID::NONE, b, {}, "", {}, ETIMECATEGORY::DAY, true, "notclear"},
        {"both: before the second", a, b, {}, "", {}, ETIMECATEGORY::DAY, true, "notclear"},
        {"both: between", a, b, {}, "", {b}, ETIMECATEGORY::DAY, false, ""},
        {"both: after the first", a, b, {}, "", {a, b}, ETIMECATEGORY::DAY, true, "clear"},
        {"at night",
         ECUTID::NONE,
         ECUTID::NONE,
         {ETIMECATEGORY::NIGHT},
         "night",
         {},
         ETIMECATEGORY::NIGHT,
         true,
         "night"},
        {"at noon",
         ECUTID::NONE,
         ECUTID::NONE,
         {ETIMECATEGORY::NIGHT},
         "night",
         {},
         ETIMECATEGORY::DAY,
         false,
         kDefaultLockMessage},
        {"cleared cut empties the message, time locks",
         ECUTID::NONE,
         b,
         {ETIMECATEGORY::NIGHT},
         "",
         {b},
         ETIMECATEGORY::NIGHT,
         true,
         ""},
        {"no own message keeps the default",
         a,
         ECUTID::NONE,
         {},
         "",
         {a},
         ETIMECATEGORY::DAY,
         true,
         kDefaultLockMessage,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DUN::ConnectRoom con;
        con.CONNECTWAY = EWAY::WEST;
        con.LOCK_CLEAR_CUTID = c.lockClear;
        con.LOCK_CLEAR_CUTID_MSG = c.clearMsg;
        con.LOCK_NOT_CLEAR_CUTID = c.lockNotClear;
        con.LOCK_NOT_CLEAR_CUTID_MSG = "notclear";
        con.LOCK_TIMECATE = c.times;
        con.LOCK_TIMECATE_MSG = c.timeMsg;
        // A cut counts as cleared only if the row lists it, so the outcome depends on the row
        // alone.
        auto cleared = [&c](ECUTID id) { return c.clearedCuts.contains(id); };
        ConnectionLockState s = ConnectionLock(con, cleared, c.now);
        EXPECT_EQ(s.locked, c.locked);
        EXPECT_EQ(s.message, c.message);
        // The way is WEST in every row, so a locked one must give W and an open one NONE.
        EXPECT_EQ(LockMark(con, cleared, c.now), c.locked ? ELOCK_NEWS::W : ELOCK_NEWS::NONE);
    }
}

TEST(ConnectionLock, MarkSitsOnTheWaysSide) {
    const struct {
        EWAY way;
        ELOCK_NEWS mark;
    } cases[] = {{EWAY::NORTH, ELOCK_NEWS::N},
                 {EWAY::EAST, ELOCK_NEWS::E},
                 {EWAY::WEST, ELOCK_NEWS::W},
                 {EWAY::SOUTH, ELOCK_NEWS::S},
                 {EWAY::NORTH_EAST, ELOCK_NEWS::NONE}};
    for (const auto& c : cases) {
        DUN::ConnectRoom con;
        con.CONNECTWAY = c.way;
        // The lock time equals the time asked for, so every way here is closed. NORTH_EAST still
        // gives NONE, so a missing mark doesn't prove that a way is open.
        con.LOCK_TIMECATE = {ETIMECATEGORY::DAY};
        EXPECT_EQ(LockMark(
                      con, [](ECUTID) { return false; }, ETIMECATEGORY::DAY),
                  c.mark);
    }
}
