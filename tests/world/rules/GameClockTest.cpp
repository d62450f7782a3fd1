// The clock's steps: whole minute steps, hour steps, roll-over onto the next day, big steps normalised, and the
// cool-downs and dungeon time they lower.
#include <gtest/gtest.h>

#include <memory>

#include "world/rules/GameClock.h"

namespace {

// Each row reads as a start time, then the charge (whole hours, minutes, and the size of one
// minute step), then the time wanted afterwards.
struct ClockCase {
    const char* name;
    int day, hour, min;
    int hours, minutes, step;
    int wantDay, wantHour, wantMin;
};

SoulDataRecord At(int day, int hour, int min) {
    SoulDataRecord s;
    s.DAY = day;
    s.HOUR = hour;
    s.MIN = min;
    return s;
}

// Minutes are charged in whole steps, so 3 minutes at a step of 5 move 10:00 to 10:05, while 0
// minutes take no step and leave 10:07 as it is. A step may be longer than an hour: 23:00 plus 150
// minutes is 1530 minutes, which is one day of 1440 plus 90, hence 01:30 on day 2.
TEST(GameClockTest, AdvancesByItsSteps) {
    const ClockCase cases[] = {
        {"three minutes take one 5-minute step", 1, 10, 0, 0, 3, 5, 1, 10, 5},
        {"nothing charged changes nothing", 1, 10, 7, 0, 0, 5, 1, 10, 7},
        {"23:55 plus 5 minutes is midnight of the next day", 1, 23, 55, 0, 5, 5, 2, 0, 0},
        {"an event of 1 h 15 min", 1, 9, 50, 1, 15, 5, 1, 11, 5},
        {"hours alone roll the day", 3, 20, 30, 6, 0, 5, 4, 2, 30},
        {"a battle of 7 turns is one 7-minute step", 1, 12, 58, 0, 7, 7, 1, 13, 5},
        {"a battle of 150 turns passes two hours in one step", 1, 23, 0, 0, 150, 150, 2, 1, 30},
        {"a step of three days of minutes", 1, 0, 0, 0, 4320, 4320, 4, 0, 0},
        {"a rest of 12 hours", 1, 18, 40, 12, 0, 5, 2, 6, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoulDataRecord s = At(c.day, c.hour, c.min);
        AdvanceClock(s, c.hours, c.minutes, c.step);
        EXPECT_EQ(s.DAY, c.wantDay);
        EXPECT_EQ(s.HOUR, c.wantHour);
        EXPECT_EQ(s.MIN, c.wantMin);
    }
}

// The result is true just for the step that crosses the hour: 8:50 to 8:55 gives false, 8:55 to
// 9:00 gives true.
TEST(GameClockTest, MinuteStepReportsAnHourChange) {
    SoulDataRecord s = At(1, 8, 50);
    EXPECT_FALSE(StepClockMinutes(s, 5));
    EXPECT_TRUE(StepClockMinutes(s, 5));
    EXPECT_EQ(s.HOUR, 9);
}

TEST(GameClockTest, CoolDownsAndDungeonTimeNeverGoBelowZero) {
    SoulDataRecord s = At(1, 8, 0);
    auto member = [](bool inParty, int opt, int cooldown) {
        auto c = std::make_shared<CData>();
        c->PARTYinFLG = inParty;
        c->OPT = opt;
        c->ALT_COOLTIME_MINUTE = cooldown;
        return c;
    };
    // The three differ in who is charged: a party member, one outside the party with OPT 2, and
    // one outside it with OPT 1, whose cool-down must stay at 63.
    auto inParty = member(true, 1, 63), reserve = member(false, 2, 3), away = member(false, 1, 63);
    s.CDats = {inParty, reserve, away};
    s.DUNGEON_LIFE_MIN = 4;

    // Five minutes are more than the 3 and the 4 that are left, so both stop at 0 instead of going
    // negative.
    StepClockMinutes(s, 5);
    EXPECT_EQ(inParty->ALT_COOLTIME_MINUTE, 58);
    EXPECT_EQ(reserve->ALT_COOLTIME_MINUTE, 0);
    EXPECT_EQ(away->ALT_COOLTIME_MINUTE, 63);
    EXPECT_EQ(s.DUNGEON_LIFE_MIN, 0);

    s.DUNGEON_LIFE_MIN = 100;
    StepClockHour(s);
    EXPECT_EQ(inParty->ALT_COOLTIME_MINUTE, 0);
    EXPECT_EQ(s.DUNGEON_LIFE_MIN, 100);  // hour steps leave the dungeon's time alone
}

}  // namespace
