#pragma once
// The header rows of an action-name banner: one row for each kind that is set, in the order the banner
// applies them (union, ability, item, gain, info, sub mission, soul flow), so a later row's header text and
// colours replace an earlier one's. No row: no header at all.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

struct BannerKinds {
    bool union_ = false, abi = false, item = false, GET = false, info = false, mission = false, MEMORY = false;
    int MEMORYCOUNT = 0;
};

struct BannerHeader {
    enum class Plate { Unchanged, Short, VeryShort };
    enum class TextForm { AsGiven, Gained, Indented };  // msg / "@Aをゲット！" / " " + msg
    enum class Fx { None, Union, SoulFlow };
    std::string header;  // a base word, translated when shown; empty: no header text
    Plate plate = Plate::Unchanged;
    Color plateColor;
    std::optional<Color> background, textColor;
    TextForm textForm = TextForm::AsGiven;
    bool slideText = false;  // the main text slides 220 left
    Fx fx = Fx::None;
};

std::vector<BannerHeader> BannerHeaders(const BannerKinds& kinds);
