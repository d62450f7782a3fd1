#pragma once
// How a card fills its working copy of its kind's record: which fields come from the table, and how the
// deck entry's overrides (level, speed type, target) and an item's change of kind combine with them.
#include <string>

#include "cards/records/ESPID.h"
#include "cards/records/ESPTYPE.h"
#include "cards/records/SoulPanel.h"

// The per-card values the copy reads and writes; the card component carries them as its own fields.
struct CardOverrides {
    ESPID eSPID = ESPID::PUNCH;
    int OwLv = 0;
    ESPTYPE OwSPTYPE = ESPTYPE::NORMAL;
    int OWValue = 0;
    bool OWRange = false;
    bool OWWise = false;
    bool OWSelf = false;
    bool BcharaFLG = false;  // a party-side card (menu views too)
    bool blnUNION = false;   // an art card; set here for a party card of a union kind, never cleared here
    bool ALT_FLG = false;    // an art of the alternate form
};

// Fills `Data` from `record` (the kind's record) for the card `card`. `name` is the kind's display name in
// the current language. `owchange`: an item changed the card's kind, so the card's overrides are reset from
// the new copy; `abiflg`: the change came from a replacing item (ability value cards take half their value).
void FillWorkingCopy(const SoulPanel& record, std::string name, bool owchange, bool abiflg, CardOverrides& card,
                     SoulPanel& Data);
