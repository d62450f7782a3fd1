#pragma once
// Which cards use up an action point when selected, and whether a selection is refused.
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"

// A party card that is not a bad-status card, not a standing guard and not petrified.
bool IsCountedCard(bool partyCard, ESPSTATUS status, ESPID kind, bool petrified);
// A counted card is refused once the member has selected as many as its action points; others never are.
bool SelectionRefused(bool counted, int selected, int allowance);
