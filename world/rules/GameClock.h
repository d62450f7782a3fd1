#pragma once
// The game clock's steps over the save record: minutes go in whole steps of the caller's size, hours one at a
// time, and every step normalises minutes, hours and days however big it is (a dungeon battle charges one
// minute per turn in a single step, which may pass more than an hour).
#include <memory>
#include <vector>

#include "shell/records/SoulDataRecord.h"

// The members the clock and the heals act on: those in the party and the reserve member standing by.
std::vector<std::shared_ptr<CData>> ClockPartyMembers(const SoulDataRecord& soul);

// One minute step of `step` minutes: lowers the alternate-form cool-downs and the dungeon's time left (not
// below 0), adds the minutes and rolls them into hours and days. Returns whether the hour changed.
bool StepClockMinutes(SoulDataRecord& soul, int step);

// One hour step: lowers the cool-downs by 60 (not below 0; the dungeon's time left is kept) and rolls the day.
void StepClockHour(SoulDataRecord& soul);

// How many minute steps a charge of `minutes` takes: rounded up to whole steps; none for 0 or less.
int ClockMinuteSteps(int minutes, int step);

// Every step of a charge at once, as the clock routine takes them one by one.
void AdvanceClock(SoulDataRecord& soul, int hours, int minutes, int step);
