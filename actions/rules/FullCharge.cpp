/*
 * Holds the two effects of a full charge: raising SELECTADD, and swapping plain weaknesses with
 * plain resistances in place.
 */
#include "actions/rules/FullCharge.h"

int FullCharge::RaiseSelectAdd(int SELECTADD, int tries) {
    // The limit is tested on each try, so 2 stops at 4 after two raises, and a value already above
    // 3 is returned unchanged.
    for (int i = 0; i < tries; ++i)
        if (SELECTADD <= 3) ++SELECTADD;
    return SELECTADD;
}

namespace {
CharaData::EWEAK Swapped(CharaData::EWEAK w) {
    using W = CharaData::EWEAK;
    if (w == W::REGIST) return W::WEAK;
    if (w == W::WEAK) return W::REGIST;
    return w;
}
}  // namespace

void FullCharge::SwapWeaknesses(std::vector<CharaData::WeakCrush>& crushes,
                                std::vector<CharaData::WeakElement>& elements) {
    for (auto& c : crushes) c.eWEAK = Swapped(c.eWEAK);
    for (auto& e : elements) e.eWEAK = Swapped(e.eWEAK);
}
