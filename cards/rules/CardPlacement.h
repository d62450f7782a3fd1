#pragma once
// Where hand cards stand and how their floating texts are sized: slot positions on the owner's battle card,
// and the popup font size and character width by display language.
#include <string_view>

#include "engine/core/Vector3.h"
#include "shell/records/ELANG.h"

// Local x of a hand slot on the owner's card: party slots 100 apart from -200, enemy slots 16 apart from -190.
float PartySlotX(int slot);
float EnemySlotX(int slot);

struct PopupStyle {
    int fontSize;
    float width;  // per character
};

// A card's name and warning popups.
PopupStyle CardPopupStyle(ELANG lang);
// A card's level-up popup (always font size 36).
PopupStyle CardLevelUpStyle(ELANG lang);
// A floating text over the deck widget.
PopupStyle DeckPopupStyle(ELANG lang);

// Characters of a popup text (UTF-8 code points), the unit its centring counts in.
int PopupLength(std::string_view text);
// Where a popup starts: 6 units left per character of the text, raised by `up`, 100 nearer.
Vector3 PopupPosition(Vector3 anchor, std::string_view text, float up);
