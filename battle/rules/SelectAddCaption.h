#pragma once
// The caption of an earned action point: the word shown under "AP UP!", how far it sits from the card
// that earned it and how much its sorting order moves. A value outside the table reads as FINISH.
#include <string_view>

#include "battle/records/ESELECTADD.h"

struct SelectAddCaption {
    std::string_view word;  // base text, passed through the word lookup
    float offsetY;
    int sortingOffset;
};

SelectAddCaption SelectAddCaptionOf(ESELECTADD reason);
