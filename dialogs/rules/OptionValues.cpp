#include "dialogs/rules/OptionValues.h"

#include <algorithm>
#include <cmath>

namespace OptionValues {

int ScreenAdjustStep(float sliderValue) {
    if (!std::isfinite(sliderValue)) return 0;
    const float held = std::clamp(std::trunc(sliderValue), float(kScreenAdjustMin), float(kScreenAdjustMax));
    return static_cast<int>(held);
}

bool BattleEffectsOn(const std::vector<std::string>& list) { return list.empty(); }

std::vector<std::string> BattleEffectsList(bool on) {
    return on ? std::vector<std::string>{} : std::vector<std::string>{"1"};
}

std::string GameModeLabel(EGAMEMODE mode) {
    switch (mode) {
        case EGAMEMODE::EASY:
            return "EASY";
        case EGAMEMODE::NORMAL:
            return "NORMAL";
        case EGAMEMODE::HARD:
            return "HARD";
        default:
            return {};
    }
}

}  // namespace OptionValues
