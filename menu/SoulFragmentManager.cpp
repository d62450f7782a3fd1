/*
 * Shows the save record's soul-fragment count, and parks the counter off screen by position
 * instead of deactivating it. Owned reads the record anew for both ways of writing the text:
 * SetCounter, which Show calls, writes the number at once, while UpdateCounter runs from the
 * number still shown to the new one.
 */
#include "menu/SoulFragmentManager.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

const Vector3 SoulFragmentManager::kShownPosition{131, 820, 0};
const Vector3 SoulFragmentManager::kHiddenPosition{950, 820, 0};

int SoulFragmentManager::Owned() const {
    Ref<GameObject> holder = GameObject::Find("ItemManager");
    SoulData* record = ComponentOf<SoulData>(holder).get();
    if (!record) {
        Debug::LogError("SoulFragmentManager: no save record on \"ItemManager\"");
        return 0;
    }
    return record->SOULFRAGMENT;
}

void SoulFragmentManager::SetCounter() {
    if (SFData) SFData->text = std::to_string(Owned());
}

void SoulFragmentManager::Show() {
    SetCounter();
    transform()->localPosition = kShownPosition;
}

void SoulFragmentManager::Hide() { transform()->localPosition = kHiddenPosition; }

void SoulFragmentManager::UpdateCounter() {
    if (!SFData) return;
    // Only this counter writes the text, so it is a plain number; anything else counts from 0.
    const std::string& shown = SFData->text;
    // from_chars leaves this 0 in place when the text holds no number.
    int from = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), from);
    // The tween's callback outlives this call, so it holds its own reference to the text and tests
    // it. With "120" shown and 90 owned it counts down from 120 to 90.
    Ref<Text> text = SFData;
    Tween::Counter(text, from, Owned(), kCountSeconds, false, [text](const std::string& s) {
        if (text) text->text = s;
    });
}

Ref<GameObject> MakeSoulFragmentManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>(SoulFragmentManager::kObjectName, parent)
                    .At(SoulFragmentManager::kHiddenPosition);
    RectTransform::Of(root.object().get())->SetSize({240, 70});
    Ref<SoulFragmentManager> sf = root.Add<SoulFragmentManager>();
    auto label = root.Child<RectTransform>("SFData");
    RectTransform::Of(label.object().get())->SetSize({240, 70});
    Ref<Text> text = label.Add<Text>();
    text->fontSize = 46;
    text->alignment = TextAnchor::MiddleRight;
    text->color = Palette::COLROR_Y;
    text->raycastTarget = false;
    // Gives the first UpdateCounter a number to start from.
    text->text = "0";
    sf->SFData = text;
    return root.object();
}
