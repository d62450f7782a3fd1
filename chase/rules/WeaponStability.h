#pragma once
// How firmly the bike holds its line with a weapon in hand: the driver's follow strength and the stability
// label, by the selected weapon and the driver's speed.
#include <optional>
#include <string>

#include "chase/records/ESHOTTYPE.h"

struct WeaponStability {
    float followStrength = 0.25f;
    std::string label = "100%";
};

// With no weapon selected.
inline const WeaponStability kUnarmedStability{0.25f, "100%"};
// At the panel's set-up, before the hand gun is chosen.
inline const WeaponStability kSetUpStability{0.3f, "100%"};

// The hand gun, the psy flame and the slash; other types leave the bike as it is (no value).
std::optional<WeaponStability> StabilityWith(ESHOTTYPE weapon, int SPD);
