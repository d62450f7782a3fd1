#pragma once
// The HP a paid deck reload costs, by game mode, and the widget's texts: the price label and the pile counter.
#include <optional>
#include <string>

#include "shell/records/EGAMEMODE.h"

// "-10%", "-25%" or "-50%"; nothing in the modes where a reload is free.
std::optional<std::string> ReloadPricePercent(EGAMEMODE mode);
// HP after paying: the single-precision product truncated toward zero, never below 1; unchanged when free.
int HpAfterReload(EGAMEMODE mode, int hp);
// The pile counter: "x" and the pile size in at least two digits.
std::string PileCounterText(int pile);
