// One-time treasure is taken once and stays off the map, also after the record is written and read back.
#include <gtest/gtest.h>

#include "engine/io/Record.h"
#include "shell/records/SoulDataRecord.h"
#include "world/rules/EventListing.h"
#include "world/rules/TownTreasure.h"

namespace {

// The type ITEM_R is what makes the event treasure; the story event below leaves it out and is
// refused.
EV::Event Treasure(int id, EV::EVENTINTERVAL interval) {
    EV::Event e;
    e.EVENTID = id;
    e.TYPE = EV::EVENTTYPE::ITEM_R;
    e.INTERVAL = interval;
    return e;
}

// Taking a ONETIME event puts its id into taken, and the second call is refused because it finds
// the id there. An ETARNAL event succeeds each time without being noted, so the list ends as just
// 7.
TEST(TownTreasureTest, OneTimeTreasureIsTakenOnceAndRepeatableTreasureAlways) {
    std::vector<int> taken;
    const EV::Event once = Treasure(7, EV::EVENTINTERVAL::ONETIME);
    const EV::Event again = Treasure(8, EV::EVENTINTERVAL::ETARNAL);
    EXPECT_TRUE(TakeTreasure(once, taken));
    EXPECT_FALSE(TakeTreasure(once, taken));
    EXPECT_TRUE(TakeTreasure(again, taken));
    EXPECT_TRUE(TakeTreasure(again, taken));
    EXPECT_EQ(taken, std::vector<int>{7});

    EV::Event story;
    story.EVENTID = 9;
    EXPECT_FALSE(TakeTreasure(story, taken));  // not treasure at all
}

TEST(TownTreasureTest, TakenTreasureStaysOffTheMapAcrossSaveAndLoad) {
    const std::vector<EV::Event> district = {Treasure(7, EV::EVENTINTERVAL::ONETIME),
                                             Treasure(8, EV::EVENTINTERVAL::ETARNAL)};
    SoulDataRecord saved;
    ASSERT_TRUE(TakeTreasure(district[0], saved.TREASURE_EVENTIDs));

    SoulDataRecord loaded;
    const std::string text = WriteRecord(saved).dump();
    // ReadRecord returns an error if it fails, so no value means success. Going through text shows
    // that the taken ids are really written, not just kept in memory.
    ASSERT_FALSE(ReadRecord(OrderedJson::parse(text), loaded).has_value());
    const auto listed = ListTownEvents(district, {}, {}, loaded.TREASURE_EVENTIDs);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].event->EVENTID, 8);
}

}  // namespace
