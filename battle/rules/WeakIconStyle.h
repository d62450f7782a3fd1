#pragma once
// How a weakness icon shows a weakness grade: the icon's alpha, its mark ("↓" resists, "X" void, "↑" weak)
// and the mark's size and colour. NO dims the icon and empties the mark but keeps its size and colour;
// a value outside the table changes nothing.
#include <optional>
#include <string_view>

#include "battle/records/CharaData.h"
#include "engine/core/Color.h"

struct WeakIconStyle {
    float iconAlpha;
    std::string_view mark;           // base text, passed through the word lookup
    std::optional<int> fontSize;     // empty: unchanged
    std::optional<Color> markColor;  // empty: unchanged
};

std::optional<WeakIconStyle> WeakIconStyleFor(CharaData::EWEAK weak);
