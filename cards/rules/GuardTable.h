#pragma once
// What a used guard card becomes: its standing guard's count and whether an item may reinforce it.
#include <optional>

#include "cards/records/ESPID.h"

struct GuardEntry {
    int count = 0;
    bool dodgeFlag = false;  // GURD_DODGE_FLG
};

// Nothing for a kind that is not a guard card.
std::optional<GuardEntry> GuardTableEntry(ESPID kind);
