#pragma once
// One reward of a soul driver, earned at a sync rate and bought with soul fragments. Only the catalogue's
// copy carries ABILITY; an owned driver's copy keeps the threshold and the price.
#include <string>

#include "items/records/ItemMonoRef.h"

namespace ITEM {
struct SyncBounus {
    float CON_SYNCRATE = 0.0f;  // percent
    ItemMonoRef ABILITY;
    int SF = 0;

    template <class V>
    void Fields(V& v) {
        v("CON_SYNCRATE", CON_SYNCRATE);
        v("ABILITY", ABILITY);
        v("SF", SF);
    }
    bool operator==(const SyncBounus&) const = default;
};

// The key under which a character remembers an earned reward (CData.GETSYNCBONUSs): the driver's ITEMID,
// the threshold as a whole number of at least three digits, the reward's ITEMID, no separators
// (2006, 5, 3200 -> "20060053200"). Four-digit item ids keep the key unambiguous.
std::string SyncBonusKey(int driverITEMID, float CON_SYNCRATE, int rewardITEMID);
}  // namespace ITEM
