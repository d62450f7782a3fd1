#pragma once
// The text of a battle card's buff panel from the member's buff and debuff records: one line per stat
// whose rates don't cancel, in a fixed order, each sum capped at +-100 %; the alternate form's "ALL+"
// first, the arts and soul-error marks last. `word` is the word lookup for every label.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/records/BUFFDEBUFF.h"

struct BuffPanel {
    bool shown = false;
    std::string text;
};

BuffPanel BuffPanelText(bool alive, bool alternateForm, const std::vector<CharaData::BUFFDEBUFF>& records,
                        const std::function<std::string(std::string_view)>& word);
