/*
 * Picks out the heals paid per hit and settles each payment as full, partial or empty.
 */
#include "actions/rules/SpPaidHeal.h"

namespace SpPaidHeal {

bool PaysPerHit(KIND kind, ESPID card) {
    if (kind != KIND::HEAL) return false;
    const int id = static_cast<int>(card);
    return id == 144 || id == 148 || (id >= 228 && id <= 231);
}

Payment Pay(int sp, int cost, float mag) {
    if (sp >= cost) return {sp - cost, mag, 1, false};
    if (sp < 1) return {sp, 0, 0, true};
    const float ratio = static_cast<float>(sp) / static_cast<float>(cost);
    // With sp 5, cost 20 and mag 40, the ratio is 0.25 and the power 10. Below a tenth the power
    // is 0, yet the hit isn't marked empty.
    return {0, ratio < 0.1f ? 0 : mag * ratio, ratio, false};
}

}  // namespace SpPaidHeal
