#include "items/records/SyncBounus.h"

#include <cmath>
#include <cstdlib>

namespace ITEM {
std::string SyncBonusKey(int driverITEMID, float CON_SYNCRATE, int rewardITEMID) {
    // Halves go to the even neighbour, like every other rounding in the game.
    long long t = std::llround(std::nearbyint(static_cast<double>(CON_SYNCRATE)));
    std::string digits = std::to_string(t < 0 ? -t : t);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::to_string(driverITEMID) + (t < 0 ? "-" : "") + digits + std::to_string(rewardITEMID);
}
}  // namespace ITEM
