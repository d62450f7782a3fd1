/*
 * Computes a level's duration and clamps it to 0 to 9999.
 */
#include "battle/rules/SoulDriveCount.h"

#include <algorithm>

int SoulDriveCount(int lv) {
    constexpr long long kMost = 9999;
    // Widened so a huge level cannot overflow before the clamp; level 46 gives 10000 and is the
    // first one cut.
    const long long count = 200LL * lv + 800;
    return static_cast<int>(std::clamp(count, 0LL, kMost));
}
