#pragma once
// Permanent status-ups (stat-raising rewards and items used with USE_STATUSUP) added to a character's own
// stats, each kind up to its cap: MAXHP 9999, MAXSP 999, ATK/DEF/PSY/TEC/SPD 255, the fire, ice, volt, wind
// and ground attack factors 255.0, ABI_SLOT 30. Other kinds change nothing; there is no lower bound.
#include <vector>

#include "battle/records/CData.h"
#include "items/records/StatusUP.h"

namespace ITEM {
// Applies every entry in order; true when at least one hit its cap (the rest are still applied).
bool ApplyPermanentStatusUps(CData& C, const std::vector<StatusUP>& sts);
}  // namespace ITEM
