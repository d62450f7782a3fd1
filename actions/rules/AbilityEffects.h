#pragma once
// The numbers of the soul abilities used in battle: overclock's HP price and extra action point, the
// alternate form's cool-down and HP, decoy's hate, bail-out's revivals and the ability effect's colour.
#include <vector>

#include "battle/records/CharaData.h"
#include "engine/core/Color.h"

// Overclock leaves a tenth of the HP, truncated, but at least 1.
int OverclockHP(int hp);
// The battle card's allowance after an overclock: one more while it is 4 or less.
int OverclockAllowance(int select);

// Game minutes before the alternate form may be used again: 170 + 10 per item level (1 in debug mode).
int AlternateCoolTime(int itemLevel, bool debugMode);
// The alternate form's HP: the full maximum with its equipment bonus.
int AlternateHP(int maxHP, int hpX);

// Decoy: the user's hate rises by 500 and every other member's falls to 0.
void DecoyHate(std::vector<float>& hates, int user);

// Bail-out revives the fallen members in party order; `dead` is every member's DEATH (the user is not dead
// yet, so it is never among them).
std::vector<int> BailoutRevivals(const std::vector<bool>& dead);

// The colour of a general ability's effect by the item's element.
Color AbilityColor(CharaData::EELEMNT element);
