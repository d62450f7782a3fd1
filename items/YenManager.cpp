/*
 * Builds the money counter and keeps its label in step with the save record. Showing and hiding
 * only move the counter between two positions, so it stays active while parked. Show writes the
 * current amount at once, while UpdateCounter counts up or down to it. The amount is read from the
 * record at each call and not kept here.
 */
#include "items/YenManager.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/SoulData.h"

const Vector3 YenManager::kShownPosition{391, 820, 0};
const Vector3 YenManager::kHiddenPosition{950, 820, 0};

int YenManager::Yen() const {
    Ref<GameObject> holder = GameObject::Find("ItemManager");
    SoulData* record = ComponentOf<SoulData>(holder).get();
    if (!record) {
        Debug::LogError("YenManager: no save record on \"ItemManager\"");
        return 0;
    }
    return record->YEN;
}

void YenManager::Show() {
    SetCounter();
    transform()->localPosition = kShownPosition;
}

void YenManager::Hide() { transform()->localPosition = kHiddenPosition; }

void YenManager::SetCounter() {
    if (YenData) YenData->text = std::to_string(Yen());
}

void YenManager::UpdateCounter() {
    if (!YenData) return;
    // Only this counter writes the text, so it is always a plain number; anything else counts from 0.
    const std::string& shown = YenData->text;
    int from = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), from);
    Ref<Text> text = YenData;
    // The target is read once, so a later change of YEN needs another call. With "500" shown and
    // YEN at 800 the label runs from 500 to 800. The callback holds its own reference and tests it
    // at each step, as the count outlasts this call.
    Tween::Counter(text, from, Yen(), kCountSeconds, false, [text](const std::string& s) {
        if (text) text->text = s;
    });
}

Ref<GameObject> MakeYenManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>(YenManager::kObjectName, parent).At(YenManager::kHiddenPosition);
    RectTransform::Of(root.object().get())->SetSize({300, 70});
    Ref<YenManager> yen = root.Add<YenManager>();
    // The figure ends short of the counter's right edge, which lies only 9 units inside the screen's.
    auto label = root.Child<RectTransform>("YenData").At({-24, 0, 0});
    RectTransform::Of(label.object().get())->SetSize({300, 70});
    Ref<Text> text = label.Add<Text>();
    text->fontSize = 46;
    text->alignment = TextAnchor::MiddleRight;
    text->raycastTarget = false;
    text->text = "0";
    yen->YenData = text;
    return root.object();
}
