/*
 * Sorts the schedule and renumbers it; IDs follow list position, so a sort after SetID leaves them
 * out of sequence.
 */
#include "world/records/DisasterData.h"

#include <algorithm>

void DisasterData::SortList() {
    // Stable, so entries sharing a DAY keep their relative order.
    std::stable_sort(
        DoDs.begin(), DoDs.end(),
        [](const SoulDataRecord::DayOfDisater& a, const SoulDataRecord::DayOfDisater& b) { return a.DAY < b.DAY; });
}

void DisasterData::SetID() {
    int id = 1;
    for (auto& d : DoDs) d.ID = id++;
}
