/*
 * Computes card slot positions, popup styles by language and popup start points.
 */
#include "cards/rules/CardPlacement.h"

// Slot 0 stands at -200, slot 2 at 0 and slot 4 at 200.
float PartySlotX(int slot) { return static_cast<float>(slot) * 100 - 200; }
float EnemySlotX(int slot) { return static_cast<float>(slot) * 16 - 190; }

namespace {
// Languages 2 to 11 but Russian take the small font.
bool SmallFont(ELANG lang) {
    const int l = static_cast<int>(lang);
    return l >= 2 && l <= 11 && lang != ELANG::RUSSIAN;
}
}  // namespace

PopupStyle CardPopupStyle(ELANG lang) { return SmallFont(lang) ? PopupStyle{26, 20} : PopupStyle{36, 17}; }

PopupStyle CardLevelUpStyle(ELANG lang) { return SmallFont(lang) ? PopupStyle{36, 25} : PopupStyle{36, 17}; }

PopupStyle DeckPopupStyle(ELANG lang) { return SmallFont(lang) ? PopupStyle{26, 20} : PopupStyle{36, 15}; }

int PopupLength(std::string_view text) {
    int n = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so the nine bytes of ガード
    // count as 3.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Vector3 PopupPosition(Vector3 anchor, std::string_view text, float up) {
    // Three characters shift the start 18 units left, whatever the PopupStyle width.
    return {anchor.x - 6.0f * static_cast<float>(PopupLength(text)), anchor.y + up, anchor.z - 100};
}
