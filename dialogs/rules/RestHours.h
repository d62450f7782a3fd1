#pragma once
// The rest dialog's numbers: the share of HP and SP a rest of some hours restores as shown, and the hours and
// percents written as players read them (3 and 30, never 3.0).
#include <string>

// Ten percent an hour; from eleven hours on the dialog shows a full heal.
float RestHealPercent(float hours);

// The shortest decimal form of a number: 3 -> "3", 2.5 -> "2.5", 0 -> "0".
std::string ShortestNumber(float value);
