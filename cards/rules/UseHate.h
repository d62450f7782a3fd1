#pragma once
// The user's hate after playing a card: a tenth of the card's total power, and twenty times the whole for
// the high-hate kinds.
#include "cards/records/ESPID.h"

float HateAfterUse(float hate, float totalMag, ESPID kind);
