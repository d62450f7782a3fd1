#pragma once
// The enemy target: the first one of a wave, and stepping to the next or previous living enemy.
#include <optional>
#include <vector>

// Index of the enemy furthest right (the first on ties); -1 without enemies.
int RightmostEnemy(const std::vector<float>& localX);
// The same among the living; the rightmost of all when nobody lives (a wave cleared keeps its last target).
int RightmostLivingEnemy(const std::vector<float>& localX, const std::vector<bool>& dead);
// The living enemy after `from` (step +1) or before it (step -1), wrapping round. Tries every enemy once at
// most, so with nobody alive it stops and gives nothing.
std::optional<int> StepLivingEnemy(int from, const std::vector<bool>& dead, int step);
