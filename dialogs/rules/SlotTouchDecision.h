#pragma once
// What touching a slot entry asks, by the screen's mode: the first row that holds.
#include <optional>

#include "dialogs/records/ECONFIRM.h"

struct SlotTouch {
    bool deleteMode = false;
    bool saveMode = false;
    bool soulSave = false;
    bool recovery = false;
    bool empty = true;
    int slot = 1;
};

struct SlotQuestion {
    ECONFIRM kind;
    int slot;
};

// Empty: nothing is asked (an empty slot in delete mode).
std::optional<SlotQuestion> SlotTouchDecision(const SlotTouch& t);
