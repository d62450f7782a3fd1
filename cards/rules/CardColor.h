#pragma once
// The colour behind a card's type mark: it shows whether the card is selected and what sort of card it is.
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "engine/core/Color.h"

Color CardBackingColor(bool selected, bool unionCard, ESPSTATUS status, ESPID kind);
// The backing of a dead owner's card.
Color CardDeathColor(bool dead, bool selected, bool unionCard, ESPSTATUS status, ESPID kind);
