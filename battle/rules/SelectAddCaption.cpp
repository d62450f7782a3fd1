/*
 * Looks up an action point's caption in a fixed table by the numeric value of its reason.
 */
#include "battle/rules/SelectAddCaption.h"

#include <array>

namespace {
// A row's position is the enum value it answers to, so reordering rows changes the captions.
constexpr std::array<SelectAddCaption, 14> kCaptions{{
    {"FINISH", -10, 0},
    {"WEAK", 10, 0},
    {"DEFENSE", 0, 0},
    {"BURST", 30, -4},
    {"FATAL", -20, 0},
    {"CRITICAL", -30, 4},
    {"EXTRA", 0, 0},
    {"REVERSE", 0, 0},
    {"BUFF", 0, 0},
    {"OVERKILL", 0, 0},
    {"HEAL", 15, 0},
    {"SUPPORT", -15, 0},
    {"DEBUFF", 0, 0},
    {"DODGE", 0, 0},
}};
}  // namespace

SelectAddCaption SelectAddCaptionOf(ESELECTADD reason) {
    auto i = static_cast<int>(reason);
    // Tested while still signed, so a negative value also lands on row 0.
    if (i < 0 || i >= static_cast<int>(kCaptions.size())) i = 0;
    return kCaptions[static_cast<size_t>(i)];
}
