#pragma once
// A damage or heal number (or a short battle word) drawn one character at a time over its actor: added to
// a fresh empty object, filled, started with Popup; it holds until every character's animation has ended,
// fades, and destroys itself with its object.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

class PDamage : public Behaviour {
public:
    Ref<GameObject> TargetCanvas;
    std::string PopupString;
    Template PopupTextObject;
    Vector3 PopupPosition;
    float PopupTextWidth = 0;
    float PopupTextScale = 1.5f;
    Color PopupTextColor = Color::white();
    float PopupSpeed = 0.05f;
    int SortingOrderDirect = 0;  // 0 means 80

    Ref<GameObject> root;  // the characters' root while the pop-up shows

    void Popup();
    Routine Execute();
};

// The one-character template of the pop-ups ("DamageText"): a text with its end marker and its animation.
Ref<GameObject> MakeDamageText();
// Splits a text into the characters a pop-up shows one by one (never splitting a character).
std::vector<std::string> PopupCharacters(const std::string& text);
// Each character's width as the one-character template draws it (at `fontSize` when not 0), times `scale`.
std::vector<float> PopupGlyphWidths(const Template& charTemplate, const std::vector<std::string>& chars, int fontSize,
                                    float scale);
