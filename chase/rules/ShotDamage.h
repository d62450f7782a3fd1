#pragma once
// What a chase shot deals to the character it touches: a whole number drawn from a range set by the shot's
// type and the driver's panel stats (whole-number divisions), doubled for a counter shot.
#include "chase/records/ESHOTTYPE.h"

class RandomSource;

// The driver's stats for the chase, each its base value plus its equipment bonus.
struct BikePanelStats {
    int ATK = 0, DEF = 0, PSY = 0, TEC = 0, SPD = 0;
};

// The draw runs from `from` (included) to `to` (excluded); equal bounds give that value.
struct ShotDamageRange {
    int from = 0, to = 0;
    bool hasRow = false;  // the type has a hit effect and sound; other types deal 0 silently
};

ShotDamageRange DamageRangeOf(ESHOTTYPE type, const BikePanelStats& stats);
int RollShotDamage(ESHOTTYPE type, const BikePanelStats& stats, bool counter, RandomSource& random);
