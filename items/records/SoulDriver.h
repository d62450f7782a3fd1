#pragma once
// A soul driver's own data: who has synchronised with it, its base stats, its rewards.
#include <vector>

#include "items/records/DriverData.h"
#include "items/records/SyncBounus.h"
#include "items/records/SyncRate.h"

namespace ITEM {
struct SoulDriver {
    std::vector<SyncRate> SYNCRATEs;
    std::vector<DriverData> BASEDATAs;
    std::vector<SyncBounus> SYNCBONUSs;

    template <class V>
    void Fields(V& v) {
        v("SYNCRATEs", SYNCRATEs);
        v("BASEDATAs", BASEDATAs);
        v("SYNCBONUSs", SYNCBONUSs);
    }
    bool operator==(const SoulDriver&) const = default;
};
}  // namespace ITEM
