#include "dialogs/rules/MissionRows.h"

#include <algorithm>

namespace MissionRows {

bool IsClear(const Mission& m, const IsCleared& cleared) {
    if (m.CLEAR_CUTID != CUT::ECUTID::NONE) return cleared(m.CLEAR_CUTID);
    return std::ranges::all_of(m.CLEAR_CUTIDs, cleared);
}

int SortKey(const Mission& m, bool clear) {
    const int k = m.MAIN_FLG ? m.ID : m.ID * 30;
    return m.SUB_ID + (clear ? k * 10000 : k);
}

std::vector<MissionOrder> Build(const std::vector<Mission>& list, const IsCleared& cleared, bool topEntriesOnly) {
    std::vector<MissionOrder> out;
    for (const Mission& m : list) {
        if (topEntriesOnly && m.SUB_ID != 0) continue;
        if (!cleared(m.SHOW_CUTID)) continue;
        MissionOrder o;
        static_cast<Mission&>(o) = m;
        o.CLEAR = IsClear(m, cleared);
        o.SORTKEY = SortKey(m, o.CLEAR);
        out.push_back(std::move(o));
    }
    std::ranges::stable_sort(out, {}, &MissionOrder::SORTKEY);
    return out;
}

}  // namespace MissionRows
