// Authoring operations of the disaster schedule.
#include <gtest/gtest.h>

#include "world/records/DisasterData.h"

namespace {

// Builds short schedules in memory and checks that sorting and numbering change the list in place.
DisasterData Schedule(std::initializer_list<std::pair<int, int>> dayAndFloor) {
    DisasterData d;
    for (auto [day, floor] : dayAndFloor) {
        SoulDataRecord::DayOfDisater e;
        e.DAY = day;
        e.FLOOR = floor;
        // The same wrong id on each entry, so SetID has to overwrite it.
        e.ID = 99;
        d.DoDs.push_back(e);
    }
    return d;
}

}  // namespace

TEST(DisasterData, SortListOrdersByDayKeepingTheOrderOfEqualDays) {
    // The floors act as labels: days 5, 2, 5, 1 sort to 1, 2, 5, 5, which gives floors 4, 2, 1, 3.
    DisasterData d = Schedule({{5, 1}, {2, 2}, {5, 3}, {1, 4}});
    d.SortList();
    std::vector<int> floors;
    for (const auto& e : d.DoDs) floors.push_back(e.FLOOR);
    EXPECT_EQ(floors, (std::vector<int>{4, 2, 1, 3}));
}

TEST(DisasterData, SetIdNumbersEntriesFromOneInListOrder) {
    DisasterData d = Schedule({{5, 1}, {2, 2}, {7, 3}});
    d.SetID();
    std::vector<int> ids;
    for (const auto& e : d.DoDs) ids.push_back(e.ID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));

    DisasterData empty;
    empty.SetID();
    EXPECT_TRUE(empty.DoDs.empty());
}
