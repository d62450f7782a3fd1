#pragma once
// Which missions (or dictionary entries) the reference window lists and in what order: an entry shows once
// its cut is cleared; cleared ones sink below the open ones, main missions before sub missions.
#include <functional>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "shell/records/SoulDataText.h"

namespace MissionRows {

using Mission = SoulDataRecord::Mission;
using MissionOrder = SoulDataRecord::MissionOrder;
using IsCleared = std::function<bool(CUT::ECUTID)>;

// Whether a shown entry counts as done: its one clearing cut when it names one, else every cut of its list
// (an empty list counts as done).
bool IsClear(const Mission& m, const IsCleared& cleared);

// The entry's place: SUB_ID plus k, or plus k x 10000 once cleared, with k = ID for a main mission and
// ID x 30 for a sub mission.
int SortKey(const Mission& m, bool clear);

// The shown entries in ascending key (equal keys keep the list's order). `topEntriesOnly` takes only the
// entries with SUB_ID 0, as the dictionary does (its sub entries are appended to their entry's story).
std::vector<MissionOrder> Build(const std::vector<Mission>& list, const IsCleared& cleared, bool topEntriesOnly);

}  // namespace MissionRows
