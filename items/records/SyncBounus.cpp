#include "items/records/SyncBounus.h"

#include "engine/core/NumberFormat.h"

namespace ITEM {
std::string SyncBonusKey(int driverITEMID, float CON_SYNCRATE, int rewardITEMID) {
    // "000": halves away from zero, at least three digits.
    return std::to_string(driverITEMID) + NumberFormat::Custom(CON_SYNCRATE, "000") + std::to_string(rewardITEMID);
}
}  // namespace ITEM
