// The rules of where pop-up texts start, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/PopupCentring.h"

namespace {

TEST(PopupCentring, TextsAreCentredOnTheirPosition) {
    const struct {
        const char* text;
        float width, startX;
    } cases[] = {
        {"7", 20, 100},  // one character stays
        {"12", 20, 80},  // two: one width left
        {"123", 20, 70},
        {"1234", 20, 100 - 40 + 10},    // four: -2 widths + 10
        {"12345", 20, 100 - 50 + 25},   // five: -2.5 widths + 25
        {"ガード", 20, 100 - 30 + 25},  // three characters and the word's own nudge
        {"アクセル", 20, 100 - 40 + 10 + 25},
        {"", 20, 100},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PopupStartX(100, c.text, c.width), c.startX) << c.text;
}

TEST(PopupCentring, LongTextsStayOnTheScreen) {
    const struct {
        const char* why;
        const char* text;
        float startX, startOnScreen;
    } cases[] = {
        {"well inside stays", "Guard", 0, 0},
        {"past the right edge moves left", "Ausweichen", 400, 500 - 9 * 20 - 10},
        {"past the left edge moves right", "Esquiva", -520, -500 + 10},
        {"wider than the screen keeps its start on the left", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
         -100, -500 + 10},
        {"no characters", "", 700, 700},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PopupStartOnScreen(c.startX, c.text, 20, -500, 500), c.startOnScreen) << c.why;
}

}  // namespace
