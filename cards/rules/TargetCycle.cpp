/*
 * Picks enemies by index: by position when a wave needs a target, by list order when stepping.
 */
#include "cards/rules/TargetCycle.h"

int RightmostEnemy(const std::vector<float>& localX) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(localX.size()); ++i)
        if (best < 0 || localX[i] > localX[best]) best = i;
    return best;
}

int RightmostLivingEnemy(const std::vector<float>& localX, const std::vector<bool>& dead) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(localX.size()); ++i) {
        // An enemy beyond the end of dead counts as living.
        const bool fallen = i < static_cast<int>(dead.size()) && dead[i];
        if (!fallen && (best < 0 || localX[i] > localX[best])) best = i;
    }
    return best < 0 ? RightmostEnemy(localX) : best;
}

std::optional<int> StepLivingEnemy(int from, const std::vector<bool>& dead, int step) {
    const int n = static_cast<int>(dead.size());
    if (n == 0) return std::nullopt;
    int i = from;
    for (int tried = 0; tried < n; ++tried) {
        // The second modulo keeps a step back from going negative: from 0 with 4 enemies, -1
        // becomes 3. With a step of 1 or -1 the last try is from itself.
        i = ((i + step) % n + n) % n;
        if (!dead[i]) return i;
    }
    return std::nullopt;
}
