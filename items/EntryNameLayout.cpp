/*
 * Tries an item's name on its own text widget to choose between one row and two broken lines, and
 * sizes an entry's parts for a given height. Both jobs set rectangles through SizeRect, which
 * skips a missing part.
 */
#include "items/EntryNameLayout.h"

#include <cmath>
#include <string>

#include "cards/rules/CardFaceName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

float LayOutEntryName(Text& name, float row, float wide) {
    constexpr int kLetters = 30, kLeastLetters = 29;
    name.resizeTextForBestFit = false;
    name.fontSize = kLetters;
    auto measure = [&name](const std::string& line) {
        name.text = line;
        return name.preferredWidth();
    };
    // Each measurement overwrites the label's text, so the full name is copied before the first
    // one.
    const std::string whole = name.text;
    if (measure(whole) <= row) {
        name.text = whole;
        return 0;
    }
    name.fontSize = kLeastLetters;
    name.text = CardFaceName(whole, wide, 2, measure);
    SizeRect(name.gameObject(), {wide, 200});
    return std::ceil(name.preferredHeight()) + 4;
}

void SizeRect(GameObject* part, Vector2 size) {
    if (RectTransform* rt = part ? RectTransform::Of(part) : nullptr) rt->SetSize(size);
}

void SizeEntryPlate(GameObject* entry, GameObject* base, GameObject* lamp, GameObject* select, float height) {
    // A height of 64 gives a plate of 56, a lamp of 52 and a selection frame of 64.
    SizeRect(entry, {300, height});
    SizeRect(base, {292, height - 8});
    SizeRect(lamp, {12, height - 12});
    SizeRect(select, {8, height});
}
