/*
 * Lays the caption's characters out one by one under a root object, waits for their own animations
 * to end, then fades the root's CanvasGroup and destroys everything, this component's object
 * included.
 */
#include "battle/CSBonus.h"

#include <algorithm>
#include <vector>

#include "battle/NumberTextScript.h"
#include "battle/PDamage.h"
#include "battle/rules/PopupCentring.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void CSBonus::Popup(int fontsize) { StartCoroutine(Execute(fontsize)); }

Routine CSBonus::Execute(int fontsize) {
    Vector3 at = PopupPosition;
    root = GameObject::Create<RectTransform>("CSBonus", TargetCanvas ? TargetCanvas->transform() : nullptr);
    Ref<CanvasGroup> group = root->AddComponent<CanvasGroup>();
    const std::vector<std::string> chars = PopupCharacters(PopupString);
    const std::vector<float> advances =
        PopupSteps(PopupGlyphWidths(PopupTextObject, chars, fontsize, 1), PopupTextWidth);
    std::vector<Ref<NumberTextScript>> marks;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string& ch = chars[i];
        // The root can be destroyed during the wait between characters, so it is tested before its
        // transform is used.
        if (!root) co_return;
        Ref<GameObject> holder = GameObject::Create<RectTransform>("Char", root->transform());
        holder->transform()->SetPosition(at);
        Ref<GameObject> c = Instantiate(PopupTextObject, holder->transform());
        if (c) {
            c->transform()->SetPosition(at);
            if (auto t = c->GetComponent<Text>()) {
                t->text = ch;
                t->fontSize = fontsize;
                t->color = PopupTextColor;
            }
            if (auto mark = c->GetComponent<NumberTextScript>()) marks.push_back(mark);
        }
        co_await Wait(0.02f);
        // The position moves by this character's own step, ready for the next one.
        at.x += advances[i];
    }
    // A mark already destroyed counts as finished, and with no marks the wait ends at once.
    auto finished = [marks] {
        return std::ranges::all_of(marks, [](const Ref<NumberTextScript>& m) { return !m || m->IsFinish; });
    };
    while (!finished()) co_await Wait(wait);
    // Alpha runs 1, 0.95 and so on down to 0; at a wait of 0.1 the fade takes about 2.1 s.
    for (int i = 20; i >= 0; --i) {
        if (group) group->alpha = static_cast<float>(i) / 20.0f;
        co_await Wait(wait);
    }
    Destroy(root);
    if (GameObject* self = gameObjectOrNull()) Destroy(Ref<GameObject>(self));
}
