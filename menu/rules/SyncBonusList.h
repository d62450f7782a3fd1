#pragma once
// The sync-bonus list's rules: what state a driver's bonus is in for one character, and where the list opens.
//
//   BonusState s = SyncBonusState(bonus, rate, record.SOULFRAGMENT, learned, chara.GETSYNCBONUSs, driver.ITEMID);
#include <string>
#include <vector>

#include "items/records/SyncBounus.h"

struct BonusState {
    bool reached = false;     // the rate is at least the threshold
    bool affordable = false;  // the soul fragments cover the price
    bool taken = false;       // the reward is learned already, or its key is remembered
    bool over = false;        // an over-sync bonus (threshold above 100)
};

// `learned`: the inventory holds the reward learned by this character. The key is the acquired sync-bonus key
// of the driver, the threshold and the reward.
BonusState SyncBonusState(const ITEM::SyncBounus& bonus, float rate, int soulFragments, bool learned,
                          const std::vector<std::string>& keys, int driverITEMID);

// The list's vertical scroll (1 the top, 0 the end): the end when every normal bonus is reached, otherwise
// 1 / count + (1 - reached / count).
float SyncBonusScroll(int reached, int count, int overs);
