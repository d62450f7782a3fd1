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
