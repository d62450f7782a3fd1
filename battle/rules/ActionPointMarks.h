#pragma once
// What each of a battle card's five action-point marks shows for the points available this turn and the
// points already spent by selected cards: used marks are taken from the right end of the lit ones.
#include <array>

enum class MarkState { Hidden, Ready, Used };

std::array<MarkState, 5> ActionPointMarks(int select, int selected);
