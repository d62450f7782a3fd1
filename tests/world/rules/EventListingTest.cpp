// Which district events the town lists, with which icon, title and NEW mark, and the arrows' wrapping.
#include <gtest/gtest.h>

#include <vector>

#include "world/rules/EventListing.h"

namespace {

using T = EV::EVENTTYPE;
using C = CUT::ECUTID;

// Builds town events from the few fields that decide their listing and checks which ones
// ListTownEvents returns, in what order and with what icon, title and NEW mark. A further test
// checks how SteppedIconIndex moves the selection through a list of a given length.
EV::Event Ev(int id, T type, C cut = C::NONE, EV::EFORCEEVENT force = EV::EFORCEEVENT::NO) {
    EV::Event e;
    e.EVENTID = id;
    e.TYPE = type;
    e.CLEARCUTID = cut;
    e.FORCEEVENT = force;
    return e;
}

// An event with a cut condition is listed only once that cut is cleared, and is new only while its
// id is not among those shown. Events 2 and 4 share the cleared cut, but only 2 is new, because 4
// was shown; event 1 has no condition and is never marked new here.
TEST(EventListingTest, ListsByCutsHidesForcedAndMarksNew) {
    const C cleared = C::IZUNA, notCleared = C::CHOICE;
    const std::vector<EV::Event> events = {
        Ev(1, T::MAIN),
        Ev(2, T::ITEM_R, cleared),                         // new: its cut is cleared, never shown
        Ev(3, T::ENEMY_N, notCleared),                     // not listed yet
        Ev(4, T::CUTSECEN, cleared),                       // shown already: not new
        Ev(5, T::SUB, C::NONE, EV::EFORCEEVENT::OPENING),  // forced: never listed
        Ev(6, T::BOSS_S),                                  // no icon exists: left out
        Ev(7, T::Move_L),
    };
    const auto listed = ListTownEvents(events, {cleared}, {4});
    struct Want {
        int id;
        bool isNew;
        const char* icon;
        const char* title;
        bool red;
    };
    const Want want[] = {
        {1, false, "Event_Ex", "M", true},
        {2, true, "Event_Item", "I", false},
        {4, false, "Event_Ex", "", false},
        {7, false, "Event_Move_L", "←", false},
    };
    // Stops on a different count, so the loop can't read past the end of want.
    ASSERT_EQ(listed.size(), std::size(want));
    for (size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(want[i].id);
        EXPECT_EQ(listed[i].event->EVENTID, want[i].id);
        EXPECT_EQ(listed[i].isNew, want[i].isNew);
        EXPECT_EQ(listed[i].iconTemplate, want[i].icon);
        EXPECT_EQ(listed[i].title, want[i].title);
        EXPECT_EQ(listed[i].redTitle, want[i].red);
    }
}

// Several types share a template, such as Move_SHIP and Move_U. With no cut and no force set,
// nothing but the type can decide the result.
TEST(EventListingTest, TemplatesPerType) {
    const std::pair<T, const char*> cases[] = {
        {T::ENEMY_UR, "Event_Enemy"}, {T::Move_R, "Event_Move_R"},    {T::Move_U, "Event_Move_U"},
        {T::Move_D, "Event_Move_D"},  {T::Move_SHIP, "Event_Move_U"}, {T::HEAL, "Event_Heal"},
        {T::HEAT, "Event_Heat"},      {T::QUES_SR, "Event_Qes"},      {T::SHOP_G, "Event_Shop"},
    };
    for (auto [type, icon] : cases) {
        const std::vector<EV::Event> one = {Ev(1, type)};
        const auto listed = ListTownEvents(one, {}, {});
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].iconTemplate, icon);
    }
    // These types have no icon, so the event is left out of the list rather than listed with an
    // empty template.
    for (T none : {T::BOSS_L, T::BOSS_LL, T::FORCECUTSECEN}) {
        const std::vector<EV::Event> one = {Ev(1, none)};
        EXPECT_TRUE(ListTownEvents(one, {}, {}).empty());
    }
}

// The arguments are the number of icons, the current index and the step. From the last of three,
// +1 leads to 0, and from 0, -1 leads to 2; a single icon stays selected, and an empty list gives
// -1, which must not be used as an index.
TEST(EventListingTest, ArrowsWrapAtBothEnds) {
    EXPECT_EQ(SteppedIconIndex(3, 2, +1), 0);
    EXPECT_EQ(SteppedIconIndex(3, 0, -1), 2);
    EXPECT_EQ(SteppedIconIndex(3, 1, +1), 2);
    EXPECT_EQ(SteppedIconIndex(1, 0, -1), 0);
    EXPECT_EQ(SteppedIconIndex(0, 0, +1), -1);
}

}  // namespace
