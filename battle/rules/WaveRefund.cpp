#include "battle/rules/WaveRefund.h"

namespace {
bool ReturnsNothing(ESPID k) {
    using enum ESPID;
    return k == BGURD || k == BDODGE || k == BPARRY || k == BSTEPGURD || k == BHIGHGURD || k == BMIGHTYGURD ||
           k == BCRYONICS || k == BCENTINEL || k == BMIRAGE || k == BGAIASHELD;
}
}  // namespace

WaveRefund RefundsAtWaveEnd(const std::vector<HandCardAtWaveEnd>& hand, int SELECTADD) {
    WaveRefund out;
    out.takenBack.assign(hand.size(), false);
    out.refunds.assign(hand.size(), false);
    out.SELECTADD = SELECTADD;
    bool firstSeen = false;
    for (size_t i = 0; i < hand.size(); ++i) {
        const HandCardAtWaveEnd& c = hand[i];
        if (!c.selected || c.locked) continue;
        out.takenBack[i] = true;
        if (out.SELECTADD > 3) continue;
        if (c.badStatus || ReturnsNothing(c.kind)) continue;
        if (!firstSeen) {
            firstSeen = true;
            continue;
        }
        out.SELECTADD += 1;
        out.refunds[i] = true;
    }
    return out;
}
