#pragma once
// Where a damage pop-up's first character goes so the text sits centred on the given x: half the
// text's width to the left for two characters or more, nudged back for long texts, and the two battle
// words "アクセル" and "ガード" a further 25 to the right. Characters are counted as the game counts them (UTF-16
// units).
#include <string_view>
#include <vector>

float PopupStartX(float x, std::string_view text, float width);
size_t PopupCharacterCount(std::string_view text);
// The start moved, when it must, so every character's advance lies between `lo` and `hi` (canvas x): words in
// some languages are long enough to run off the screen from a member at its edge.
float PopupStartOnScreen(float startX, std::string_view text, float width, float lo, float hi);

// Glyphs wider than a pop-up's advance: the step from each character to the next, never less than `advance`
// and never less than half of the two glyphs' widths together (so neighbours never lie over each other); the
// last entry is the last glyph's own step.
std::vector<float> PopupSteps(const std::vector<float>& glyphs, float advance);
// Where the first character goes so that the glyphs, spaced by `steps`, centre where the pop-up's characters
// at an even `advance` from `start` would.
float PopupSpreadStart(float start, const std::vector<float>& glyphs, const std::vector<float>& steps, float advance);
