#pragma once
// The options screen's values as the save record keeps them: the screen-adjust step from the slider, the
// battle-effects switch kept in a talk list of the vessel's record, and the difficulty label.
#include <string>
#include <vector>

#include "shell/records/EGAMEMODE.h"

namespace OptionValues {

// The screen-height adjustment table covers these steps.
inline constexpr int kScreenAdjustMin = -6;
inline constexpr int kScreenAdjustMax = 4;

// The slider's value truncated to a step; a value outside the table is held to its nearest end.
int ScreenAdjustStep(float sliderValue);

// Battle effects are on while the list is empty; off, it holds the one entry "1".
bool BattleEffectsOn(const std::vector<std::string>& list);
std::vector<std::string> BattleEffectsList(bool on);

// "EASY", "NORMAL" or "HARD" (looked up by the caller); empty for any other mode, which leaves the label as it is.
std::string GameModeLabel(EGAMEMODE mode);

}  // namespace OptionValues
