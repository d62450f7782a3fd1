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
    const std::string whole = name.text;
    if (measure(whole) <= row) {
        name.text = whole;
        return 0;
    }
    name.fontSize = kLeastLetters;
    name.text = CardFaceName(whole, wide, 2, measure);
    if (RectTransform* rt = RectTransform::Of(name.gameObject())) rt->SetSize({wide, 200});
    return std::ceil(name.preferredHeight()) + 4;
}

void SizeEntryPlate(GameObject* entry, GameObject* base, GameObject* lamp, GameObject* select, float height) {
    auto size = [](GameObject* go, Vector2 to) {
        if (RectTransform* rt = go ? RectTransform::Of(go) : nullptr) rt->SetSize(to);
    };
    size(entry, {300, height});
    size(base, {292, height - 8});
    size(lamp, {12, height - 12});
    size(select, {8, height});
}
