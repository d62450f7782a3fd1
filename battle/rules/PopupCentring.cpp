/*
 * Works out where a pop-up's characters go along x. PopupStartX and PopupStartOnScreen assume one
 * even width per character, while PopupSteps and PopupSpreadStart deal with glyphs of differing
 * widths: the steps from the first are the input of the second.
 */
#include "battle/rules/PopupCentring.h"

#include <algorithm>

#include "engine/core/Utf16.h"

size_t PopupCharacterCount(std::string_view text) { return Utf16::Length(text); }

float PopupStartX(float x, std::string_view text, float width) {
    auto length = static_cast<float>(PopupCharacterCount(text));
    if (length > 1) {
        x -= width * length / 2;
        // The two nudges add up: five characters of width 40 at x 100 start at 100 - 100 + 10 + 15
        // = 25.
        if (length > 3) x += 10;
        if (length >= 5) x += 15;
    }
    if (text == "アクセル" || text == "ガード") x += 25;
    return x;
}

float PopupStartOnScreen(float startX, std::string_view text, float width, float lo, float hi) {
    const auto length = static_cast<float>(PopupCharacterCount(text));
    if (length < 1) return startX;
    const float last = startX + (length - 1) * width + width / 2;
    if (last > hi) startX -= last - hi;
    // Tested after the right edge, so the left edge wins when the text is wider than the range.
    if (startX - width / 2 < lo) startX = lo + width / 2;
    return startX;
}

std::vector<float> PopupSteps(const std::vector<float>& glyphs, float advance) {
    std::vector<float> steps(glyphs.size(), advance);
    for (size_t i = 0; i + 1 < glyphs.size(); ++i) steps[i] = std::max(advance, (glyphs[i] + glyphs[i + 1]) / 2);
    if (!glyphs.empty()) steps.back() = std::max(advance, glyphs.back());
    return steps;
}

float PopupSpreadStart(float start, const std::vector<float>& glyphs, const std::vector<float>& steps, float advance) {
    if (glyphs.empty()) return start;
    const float n = static_cast<float>(glyphs.size());
    float span = 0;  // from the first character's centre to the last's
    for (size_t i = 0; i + 1 < steps.size(); ++i) span += steps[i];
    const float even = start + (n - 1) * advance / 2;
    // The outer glyphs reach half their width past their centres, which shifts the visible middle
    // by a quarter of their difference. With advance 10, start 0 and glyphs 10 and 30, the step is
    // 20 and the start is 5 - 10 - 5 = -10: the text covers -15 to 25, centred on 5.
    return even - span / 2 - (glyphs.back() - glyphs.front()) / 4;
}
