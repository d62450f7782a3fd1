#pragma once
// Where a damage pop-up's first character goes so the text sits centred on the given x: half the
// text's width to the left for two characters or more, nudged back for long texts, and the two battle
// words "アクセル" and "ガード" a further 25 to the right. Characters are counted as the game counts them (UTF-16
// units).
#include <string_view>

float PopupStartX(float x, std::string_view text, float width);
size_t PopupCharacterCount(std::string_view text);
// The start moved, when it must, so every character's advance lies between `lo` and `hi` (canvas x): words in
// some languages are long enough to run off the screen from a member at its edge.
float PopupStartOnScreen(float startX, std::string_view text, float width, float lo, float hi);
