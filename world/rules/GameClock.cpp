/*
 * Moves the save record's clock, lowering the party's cool-downs with each step before the time is
 * carried over.
 */
#include "world/rules/GameClock.h"

#include <algorithm>

namespace {

void LowerCoolDowns(SoulDataRecord& soul, int minutes) {
    for (auto& member : ClockPartyMembers(soul))
        if (member->ALT_COOLTIME_MINUTE > 0)
            member->ALT_COOLTIME_MINUTE = std::max(0, member->ALT_COOLTIME_MINUTE - minutes);
}

// Brings minutes into 0..59 and hours into 0..23, carrying into hours and days.
void Normalise(SoulDataRecord& soul) {
    // Minutes carry first, since they may push the hour past 23: 23:50 plus 75 gives 23:125, then
    // 25:05, then 01:05 the next day.
    if (soul.MIN >= 60) {
        soul.HOUR += soul.MIN / 60;
        soul.MIN %= 60;
    }
    if (soul.HOUR >= 24) {
        soul.DAY += soul.HOUR / 24;
        soul.HOUR %= 24;
    }
}

}  // namespace

std::vector<std::shared_ptr<CData>> ClockPartyMembers(const SoulDataRecord& soul) {
    std::vector<std::shared_ptr<CData>> members;
    for (const auto& c : soul.CDats)
        if (c && (c->PARTYinFLG || c->OPT == 2)) members.push_back(c);
    return members;
}

bool StepClockMinutes(SoulDataRecord& soul, int step) {
    LowerCoolDowns(soul, step);
    if (soul.DUNGEON_LIFE_MIN > 0) soul.DUNGEON_LIFE_MIN = std::max(0, soul.DUNGEON_LIFE_MIN - step);
    const int hour = soul.HOUR, day = soul.DAY;
    soul.MIN += step;
    Normalise(soul);
    // The day is compared too, because a step of exactly 24 hours leaves HOUR as it was.
    return soul.HOUR != hour || soul.DAY != day;
}

void StepClockHour(SoulDataRecord& soul) {
    LowerCoolDowns(soul, 60);
    soul.HOUR += 1;
    Normalise(soul);
}

int ClockMinuteSteps(int minutes, int step) {
    if (minutes <= 0 || step <= 0) return 0;
    // Adding step - 1 rounds up: 25 minutes in steps of 10 give 34 / 10 = 3 steps, so 30 minutes
    // pass.
    return (minutes + step - 1) / step;
}

void AdvanceClock(SoulDataRecord& soul, int hours, int minutes, int step) {
    for (int i = ClockMinuteSteps(minutes, step); i > 0; --i) StepClockMinutes(soul, step);
    for (int i = hours; i > 0; --i) StepClockHour(soul);
}
