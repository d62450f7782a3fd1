/*
 * Works out the bike's lower x limit from the living enemies, or returns the road's own when none
 * lives.
 */
#include "chase/rules/BehindTheWave.h"

#include <algorithm>

float LowestBikeX(const std::vector<float>& livingEnemyX, float xMin) {
    if (livingEnemyX.empty()) return xMin;
    return std::max(xMin, *std::min_element(livingEnemyX.begin(), livingEnemyX.end()) + kBehindTheWave);
}
