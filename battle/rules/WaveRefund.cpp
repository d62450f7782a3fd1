/*
 * Walks the hand in order, takes back each unlocked selection and grants points for ordinary cards
 * after the first, until the limit is reached.
 */
#include "battle/rules/WaveRefund.h"

#include "cards/records/CardKindGroups.h"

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
        // Tested before each grant: from 3 one more card lifts the count to 4, and later cards are
        // only taken back.
        if (out.SELECTADD > 3) continue;
        if (c.badStatus || CardKindGroups::IsGuardBForm(c.kind)) continue;
        // Guard and bad-status cards have already been passed over, so they never stand in for the
        // lost first card.
        if (!firstSeen) {
            firstSeen = true;
            continue;
        }
        out.SELECTADD += 1;
        out.refunds[i] = true;
    }
    return out;
}
