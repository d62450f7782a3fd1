/*
 * Builds a credit caption and plays a timed roll on it. MakeCreditCaption assembles the root with
 * its canvas, its group and two empty labels, and wires the labels into the manager. Show and
 * ShowEnd differ only in the time given to the title; both pass on to Roll. Roll makes the group
 * transparent, starts both typings and starts fade, which raises the same group, waits and lowers
 * it again.
 */
#include "cutscenes/CreditManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {
// A missing label is skipped, so the rest of the caption still plays. The lambdas hold their own
// reference and test it again, because the typing goes on after this call has returned.
void TypeInto(const Ref<Text>& t, std::string s, float duration) {
    if (!t) return;
    Ref<Text> target = t;
    Tween::Typing(
        Ref<Object>(target), [target] { return target ? target->text : std::string(); },
        [target](const std::string& v) {
            if (target) target->text = v;
        },
        std::move(s), duration, true);
}
}  // namespace

void CreditManager::Show(std::string title, std::string script, float wait, bool move, Vector3 endpos) {
    Roll(std::move(title), std::move(script), wait / 3, wait, move, endpos);
}

void CreditManager::ShowEnd(std::string title, std::string script, float wait, bool move, Vector3 endpos) {
    Roll(std::move(title), std::move(script), wait / 5, wait, move, endpos);
}

// With wait = 6 the title types for 2 s in the opening and 1.2 s in the ending, and the line for
// 1.5 s, so the text is complete well before the fade-out begins at 6 s.
void CreditManager::Roll(std::string title, std::string script, float titleTime, float wait, bool move,
                         Vector3 endpos) {
    if (auto g = GetComponent<CanvasGroup>()) g->alpha = 0;
    TypeInto(UiTITLE, std::move(title), titleTime);
    TypeInto(UiSCRIPT, std::move(script), wait / 4);
    StartCoroutine(fade(wait, move, endpos));
}

// The fade-in and the drift are started without being awaited, so both run inside the one wait.
// The fade-out starts only after it.
Routine CreditManager::fade(float wait, bool move, Vector3 endpos) {
    LongLived::FadeGroup(GetComponent<CanvasGroup>(), 1, 1);
    if (move) Tween::LocalMove(Ref<Transform>(transform()), endpos, wait).SetEase(Ease::OutQuad);
    co_await Wait(wait);
    LongLived::FadeGroup(GetComponent<CanvasGroup>(), 0, 1);
}

Ref<GameObject> MakeCreditCaption() {
    auto root = ObjectBuilder::With<RectTransform>("Credit");
    root.Tag("credit");
    UiKit::SetSize(root, {600, 140});
    auto canvas = root.Add<Canvas>();
    // Without the override a nested canvas takes its parent's order, and the 95 below would have
    // no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 95;
    root.Add<CanvasGroup>()->alpha = 0;
    auto c = root.Add<CreditManager>();
    c->UiTITLE = UiKit::AddLabel(root, "UiTITLE", "", 44, {0, 30, 0}, {600, 60});
    c->UiTITLE->color = Palette::COLROR_Y;
    c->UiTITLE->alignment = TextAnchor::MiddleLeft;
    c->UiSCRIPT = UiKit::AddLabel(root, "UiSCRIPT", "", 30, {0, -28, 0}, {600, 50});
    c->UiSCRIPT->color = Color::white();
    c->UiSCRIPT->alignment = TextAnchor::MiddleLeft;
    return root.object();
}
