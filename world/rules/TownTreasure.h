#pragma once
// One-time town treasure: taken once per play-through, the taken events kept in the save record so a reload or
// a rebuilt map cannot give the same items again. Event ids are unique across the town's districts.
#include <vector>

#include "world/records/Event.h"

bool IsTreasure(const EV::Event& e);

// Whether the treasure event is already taken for good.
bool TreasureTaken(const EV::Event& e, const std::vector<int>& takenEventIds);

// Takes the treasure: false when it was taken already; a one-time treasure is recorded as taken.
bool TakeTreasure(const EV::Event& e, std::vector<int>& takenEventIds);
