#pragma once
// What an item's level ability does to a card's level, and how loud each card's sound is when an item
// changes several cards at once.
#include <optional>

#include "items/records/ESOULABITYPE.h"

// The card's new level under a level ability (LV adds, LVx multiplies, LVD subtracts, LVDx divides,
// truncating, with a divisor of 0 giving 0); nothing for any other kind.
std::optional<int> ChoiceLevel(ITEM::ESOULABITYPE kind, int level, int value);

// The volume factor of one card's sound when `count` cards change at once: 0.6, 0.4, 0.3, 0.2, 0.1 for one
// to five cards, silent for any other count.
float ChoiceVolumeFactor(int count);
