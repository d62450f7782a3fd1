#pragma once
// FULLCHARGE: a party member gains up to three action points at once; an enemy instead swaps its
// weaknesses and resistances.
#include <vector>

#include "battle/records/CharaData.h"

class FullCharge {
public:
    // Each raise is tried only while SELECTADD is at most 3. Returns the new SELECTADD.
    static int RaiseSelectAdd(int SELECTADD, int tries = 3);
    // REGIST <-> WEAK on every entry; the other grades stay.
    static void SwapWeaknesses(std::vector<CharaData::WeakCrush>& crushes,
                               std::vector<CharaData::WeakElement>& elements);
};
