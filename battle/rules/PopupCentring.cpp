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
