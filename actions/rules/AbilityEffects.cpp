/*
 * Computes the soul abilities' numbers from plain arguments, keeping nothing between calls but a
 * constant colour table; only DecoyHate changes its argument, the rest leave the result for the
 * caller to apply.
 */
#include "actions/rules/AbilityEffects.h"

#include <algorithm>
#include <map>

// 57 HP leaves 5; 9 HP truncates to 0 and is raised to 1.
int OverclockHP(int hp) { return std::max(static_cast<int>(hp * 0.1), 1); }

// An allowance of 4 becomes 5, and 5 stays 5.
int OverclockAllowance(int select) { return select <= 4 ? select + 1 : select; }

int AlternateCoolTime(int itemLevel, bool debugMode) { return debugMode ? 1 : 170 + 10 * itemLevel; }

int AlternateHP(int maxHP, int hpX) { return maxHP + hpX; }

// A `user` outside the list matches no index, so every hate falls to 0.
void DecoyHate(std::vector<float>& hates, int user) {
    for (int i = 0; i < static_cast<int>(hates.size()); ++i) hates[i] = i == user ? hates[i] + 500 : 0;
}

std::vector<int> BailoutRevivals(const std::vector<bool>& dead) {
    std::vector<int> revived;
    for (int i = 0; i < static_cast<int>(dead.size()); ++i)
        if (dead[i]) revived.push_back(i);
    return revived;
}

Color AbilityColor(CharaData::EELEMNT element) {
    using enum CharaData::EELEMNT;
    static const std::map<CharaData::EELEMNT, Color> kColors = {
        {FLAME, Color(1, 0, 0, 1)},   {ICE, Color(0, 0.2f, 1, 1)},    {VOLT, Color(1, 0.92f, 0.016f, 1)},
        {WIND, Color(0, 1, 0, 1)},    {GROUND, Color(1, 1, 0.3f, 1)}, {LIGHT, Color(1, 0.8f, 1, 1)},
        {DARK, Color(1, 0.1f, 1, 1)},
    };
    auto it = kColors.find(element);
    // An element without an entry in the table gets this violet instead of failing.
    return it == kColors.end() ? Color(0.4f, 0.2f, 0.6f, 1) : it->second;
}
