/*
 * Maps a weakness grade to an icon style; the three resisting grades share one look and the three
 * weak grades another.
 */
#include "battle/rules/WeakIconStyle.h"

std::optional<WeakIconStyle> WeakIconStyleFor(CharaData::EWEAK weak) {
    using W = CharaData::EWEAK;
    const Color resist(0.6f, 0.2f, 0.9f, 1), weakColor(0.9f, 0.7f, 0, 1);
    switch (weak) {
        case W::NO:
            return WeakIconStyle{0.5f, "", std::nullopt, std::nullopt};
        case W::REGIST:
        case W::MID_REGIST:
        case W::HIGH_REGIST:
            return WeakIconStyle{1, "↓", 28, resist};
        case W::INVAILD:
            return WeakIconStyle{1, "X", 28, resist};
        case W::WEAK:
        case W::MID_WEAK:
        case W::HIGH_WEAK:
            return WeakIconStyle{1, "↑", 28, weakColor};
    }
    // Reached only by a value no case lists. Unlike NO, which returns a style that dims the icon,
    // this returns no style.
    return std::nullopt;
}
