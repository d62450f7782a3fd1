#include "battle/rules/PopupCentring.h"

#include "engine/core/Utf16.h"

size_t PopupCharacterCount(std::string_view text) { return Utf16::Length(text); }

float PopupStartX(float x, std::string_view text, float width) {
    auto length = static_cast<float>(PopupCharacterCount(text));
    if (length > 1) {
        x -= width * length / 2;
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
    if (startX - width / 2 < lo) startX = lo + width / 2;
    return startX;
}
