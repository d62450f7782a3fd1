/*
 * Works out the flags of one bonus independently of each other, so a bonus can be taken without
 * being affordable, and turns the counts into a scroll position.
 */
#include "menu/rules/SyncBonusList.h"

#include <algorithm>

BonusState SyncBonusState(const ITEM::SyncBounus& bonus, float rate, int soulFragments, bool learned,
                          const std::vector<std::string>& keys, int driverITEMID) {
    BonusState s;
    s.reached = rate >= bonus.CON_SYNCRATE;
    s.over = bonus.CON_SYNCRATE > 100;
    s.affordable = soulFragments >= bonus.SF;
    const std::string key = ITEM::SyncBonusKey(driverITEMID, bonus.CON_SYNCRATE, ITEM::ItemMonoRefId(bonus.ABILITY));
    s.taken = learned || std::find(keys.begin(), keys.end(), key) != keys.end();
    return s;
}

float SyncBonusScroll(int reached, int count, int overs) {
    // The count test also guards the division below. With 10 bonuses, 2 of them over-sync, 8
    // reached gives 0, while 4 reached gives 0.1 + 0.6 = 0.7.
    if (reached == count - overs || count <= 0) return 0;
    return 1.0f / static_cast<float>(count) + (1.0f - static_cast<float>(reached) / static_cast<float>(count));
}
