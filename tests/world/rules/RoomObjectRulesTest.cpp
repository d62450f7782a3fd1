// Which room objects a room places now, and the gate mark its node shows.
#include <gtest/gtest.h>

#include <set>

#include "world/rules/RoomObjectRules.h"

using CUT::ECUTID;
using DUN::EEVENT;

namespace {
// Holds the state the rules ask about, so a case can be written as plain sets. By default nothing
// is cleared or opened, the party is empty and it is day.
struct World {
    std::set<ECUTID> cleared;
    std::set<std::string> opened;
    std::set<int> party;
    ETIMECATEGORY now = ETIMECATEGORY::DAY;
    bool debug = false;
    // The three callbacks capture this and read the sets when called, so the World must outlive
    // the conditions made from it. The time and the debug flag are copied instead, and a later
    // change to them needs a new call.
    RoomObjectConditions Conditions() const {
        RoomObjectConditions c;
        c.cleared = [this](ECUTID id) { return cleared.contains(id); };
        c.opened = [this](const std::string& id) { return opened.contains(id); };
        c.inParty = [this](int id) { return party.contains(id); };
        c.now = now;
        c.debugMode = debug;
        return c;
    }
};

// The arguments follow the order of the World's fields, so a case that changes just the time
// passes empty sets before it.
World W(std::set<ECUTID> cleared = {}, std::set<std::string> opened = {}, std::set<int> party = {},
        ETIMECATEGORY now = ETIMECATEGORY::DAY, bool debug = false) {
    World w;
    w.cleared = std::move(cleared);
    w.opened = std::move(opened);
    w.party = std::move(party);
    w.now = now;
    w.debug = debug;
    return w;
}

// The default id O1 is the one the cases put into the opened set, which links an object to its
// opened state.
DUN::RoomObj Obj(EEVENT kind, std::string id = "O1") {
    DUN::RoomObj o;
    o.EVENT = kind;
    o.OBJID = std::move(id);
    return o;
}
}  // namespace

// A hide list needs every one of its cuts cleared before it acts, so {a, b} with just a cleared
// still places the object. Where both lists are met, hiding wins: with a and b cleared, the object
// shown by a and hidden by b is gone. Being opened removes a gate but not a plain object.
TEST(RoomObjectRules, PlacementByStoryTimePartyAndProgress) {
    const ECUTID a = ECUTID::GATE01, b = ECUTID::IZUNA;
    DUN::RoomObj hideAB = Obj(EEVENT::OBJECT);
    hideAB.HIDE_CLEARCONCUT = {a, b};
    DUN::RoomObj showA = Obj(EEVENT::OBJECT);
    showA.SHOW_CLEARCONCUT = {a};
    DUN::RoomObj both = Obj(EEVENT::OBJECT);
    both.SHOW_CLEARCONCUT = {a};
    both.HIDE_CLEARCONCUT = {b};
    DUN::RoomObj night = Obj(EEVENT::OBJECT);
    night.SHOW_TIMECATE = {ETIMECATEGORY::NIGHT, ETIMECATEGORY::MIDNIGHT};
    DUN::RoomObj genzo = Obj(EEVENT::TALK);
    genzo.PARTYINID = 3;
    // PARTYINID keeps its default here, which must count as no tie to a member, since the object
    // is wanted with an empty party.
    DUN::RoomObj anyone = Obj(EEVENT::TALK);
    DUN::RoomObj debugOnly = Obj(EEVENT::OBJECT, "XXX");
    const struct {
        const char* why;
        DUN::RoomObj obj;
        World world;
        bool placed;
    } cases[] = {
        {"hidden once every listed cut is cleared: one of two", hideAB, W({a}), true},
        {"hidden once every listed cut is cleared: both", hideAB, W({a, b}), false},
        {"shown once cleared: not yet", showA, W(), false},
        {"shown once cleared", showA, W({a}), true},
        {"show and hide: shown", both, W({a}), true},
        {"show and hide: hidden again", both, W({a, b}), false},
        {"night object at noon", night, W(), false},
        {"night object at 23 o'clock", night, W({}, {}, {}, ETIMECATEGORY::NIGHT), true},
        {"a broken gate", Obj(EEVENT::GATE), W({}, {"O1"}), false},
        {"a standing gate", Obj(EEVENT::GATE), W(), true},
        {"an opened chest is still placed", Obj(EEVENT::OBJECT), W({}, {"O1"}), true},
        {"a member's figure without the member", genzo, W(), false},
        {"a member's figure with the member", genzo, W({}, {}, {3}), true},
        {"a figure tied to nobody", anyone, W(), true},
        {"debug-only object", debugOnly, W(), false},
        {"debug-only object in the debug mode", debugOnly, W({}, {}, {}, ETIMECATEGORY::DAY, true), true},
    };
    for (const auto& c : cases) EXPECT_EQ(ShouldPlace(c.obj, c.world.Conditions()), c.placed) << c.why;
}

// The wanted marks are 1 for a gate, 2 for a warp gate and 0 for none. The boss stands first in
// the list and must not count, and G0 is passed over because its cut is not cleared, so G1 gives
// the first mark.
TEST(RoomObjectRules, GateMarkTakesTheFirstStandingGate) {
    World w;
    DUN::RoomObj hidden = Obj(EEVENT::GATE, "G0");
    hidden.SHOW_CLEARCONCUT = {ECUTID::GATE01};
    const std::vector<DUN::RoomObj> room = {Obj(EEVENT::BOSS, "B"), hidden, Obj(EEVENT::GATE, "G1"),
                                            Obj(EEVENT::WGATE, "W1")};
    EXPECT_EQ(GateMark(room, w.Conditions()), 1);
    // Opening gates one by one moves the mark along the list: without G1 the next standing one is
    // W1, and without both nothing is left to mark.
    w.opened = {"G1"};
    EXPECT_EQ(GateMark(room, w.Conditions()), 2) << "the broken gate gives way to the warp gate";
    w.opened = {"G1", "W1"};
    EXPECT_EQ(GateMark(room, w.Conditions()), 0) << "a boss is no gate mark";
}
