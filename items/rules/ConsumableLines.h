#pragma once
// The effect lines of a consumable, one per status-up in order, joined by "/" in the languages that write
// without spaces; and whether a line makes the item usable from the main menu. A party-wide heal replaces
// every line before it. A shop's goods (`catalogue`) describe no sync-rate or cool-down effect.
//
//   ConsumableText t = ConsumableLines(item.STATUSUPs, item.TYPE, item.USE_RANGE, {lang, word, stat, sbName});
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "items/records/EITEMTYPE.h"
#include "items/records/StatusUP.h"
#include "shell/records/ELANG.h"

namespace ITEM {

struct ConsumableWords {
    ELANG lang = ELANG::JAPANESE;
    // The word lookup with up to three fillers for @A, @B and @C.
    std::function<std::string(std::string_view, std::string_view, std::string_view, std::string_view)> word;
    std::function<std::string(VALUTYPE)> stat;  // a stat's display name
    std::string firstSoulBit;                   // the name of the item's first soul bit; empty for none
    bool catalogue = false;
};

struct ConsumableText {
    std::string text;
    bool usable = false;
};

ConsumableText ConsumableLines(const std::vector<StatusUP>& sts, EITEMTYPE type, bool USE_RANGE,
                               const ConsumableWords& w);

// The languages written with spaces between words; the others join lines with "/".
bool SpacedLanguage(ELANG lang);

}  // namespace ITEM
