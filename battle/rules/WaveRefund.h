#pragma once
// The cards still selected when a wave ends: their selections are taken back, the first ordinary one is lost
// and each further one returns an action point, while the extra points stay at most 4. Guard cards and
// bad-status cards return nothing; a card locked by a debuff stays selected.
#include <vector>

#include "cards/records/ESPID.h"

struct HandCardAtWaveEnd {
    bool selected = false;
    bool locked = false;     // by a debuff
    bool badStatus = false;  // its master record's status is OTD
    ESPID kind = ESPID::PUNCH;
};

struct WaveRefund {
    std::vector<bool> takenBack;  // per card: its selection is taken back
    std::vector<bool> refunds;    // per card: it returns an action point
    int SELECTADD = 0;
};

WaveRefund RefundsAtWaveEnd(const std::vector<HandCardAtWaveEnd>& hand, int SELECTADD);
