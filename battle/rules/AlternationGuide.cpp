/*
 * Tests the lead's share of HP first, then looks for a foe at exactly 1 HP.
 */
#include "battle/rules/AlternationGuide.h"

#include <algorithm>

bool AlternationGuideDue(int leadHP, int leadFull, const std::vector<int>& foeHPs) {
    // Keeps the division below from a zero divisor; the foes are not looked at in this case.
    if (leadFull <= 0) return false;
    if (static_cast<float>(leadHP) / static_cast<float>(leadFull) < 0.4f) return true;
    return std::ranges::any_of(foeHPs, [](int hp) { return hp == 1; });
}
