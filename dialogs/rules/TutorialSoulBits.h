#pragma once
// What the soul-bit and arts tutorial pages list.
#include <vector>

#include "cards/records/ESPID.h"

// The card kinds of the soul-bit page, in page order: three for the opening, 22 otherwise.
const std::vector<ESPID>& TutorialSoulBitKinds(bool opening);

// Arts whose result card is one of a kind: they carry the unique mark.
bool IsUniqueArts(ESPID toSPID);
