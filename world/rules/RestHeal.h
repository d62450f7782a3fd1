#pragma once
// Rest and the quick heal over the party's records: the suggested rest hours, what a rest restores, the full
// heal, and whether the money covers a paid quick heal.
#include <optional>
#include <vector>

#include "battle/records/CData.h"
#include "cutscenes/records/ECUTID.h"
#include "shell/records/SoulDataRecord.h"

// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
int RoundHalfToEven(double value);

// ceil(10 x the largest missing share of HP or SP over the members), at least 1; in whole tenths so that 35 % HP
// gives 7 hours, never 8 through float error.
int SuggestedRestHours(const SoulDataRecord& soul);

// HP and SP each gain round(healrate x maximum), capped at the maximum.
void RestHeal(CData& member, double healrate);

void QuickHealFull(CData& member);

// The town offers rest once cut IZUNA is cleared, except while the screen is shown on the way into a dungeon.
bool RestOffered(const std::vector<CUT::ECUTID>& clearedCuts, bool directdungeon);

// The money left after paying `price`, or nothing when the money does not cover it.
std::optional<int> QuickHealCharge(int yen, int price);
