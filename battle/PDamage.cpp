/*
 * Draws a short text as separate animated characters and cleans up after itself. Popup starts
 * Execute, which measures the glyphs, works out a start position on the screen, and places one
 * character after another. It then waits for the NumberTextScript marks, fades the shared canvas
 * group and destroys both the characters' root and its own object. The fields have to be filled
 * before Popup, since Execute reads them from its start.
 */
#include "battle/PDamage.h"

#include <algorithm>
#include <vector>

#include "battle/NumberTextScript.h"
#include "battle/rules/PopupCentring.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Utf16.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::vector<std::string> PopupCharacters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // The length of the whole character in bytes, so a multi-byte one stays in one piece.
        size_t n = Utf16::SequenceLength(text, i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Measures on a temporary instance of the template, so font and size match what is drawn. If the
// template has no Text, the widths stay 0.
std::vector<float> PopupGlyphWidths(const Template& charTemplate, const std::vector<std::string>& chars, int fontSize,
                                    float scale) {
    std::vector<float> out(chars.size(), 0);
    Ref<GameObject> scratch = Instantiate(charTemplate);
    if (scratch) scratch->SetActive(false);  // only measured, never drawn
    if (Ref<Text> t = ComponentOf<Text>(scratch)) {
        if (fontSize > 0) t->fontSize = fontSize;
        for (size_t i = 0; i < chars.size(); ++i) {
            t->text = chars[i];
            out[i] = t->preferredWidth() * scale;
        }
    }
    if (scratch) Destroy(scratch);
    return out;
}

namespace {
constexpr float kScreenMargin =
    28;  // canvas units kept clear at the screen's sides (a glyph is wider than its advance)
}

void PDamage::Popup() { StartCoroutine(Execute()); }

Routine PDamage::Execute() {
    Vector3 at = PopupPosition;
    root = GameObject::Create<RectTransform>("PDamage", TargetCanvas ? TargetCanvas->transform() : nullptr);
    auto canvas = root->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    // Its own sorting order lifts the pop-up out of the order of the canvas it hangs under.
    canvas->sortingOrder = SortingOrderDirect != 0 ? SortingOrderDirect : 80;
    Ref<CanvasGroup> group = root->AddComponent<CanvasGroup>();
    const std::vector<std::string> chars = PopupCharacters(PopupString);
    // Size 0 keeps the template's font size, the one the characters below are drawn with.
    const std::vector<float> glyphs = PopupGlyphWidths(PopupTextObject, chars, 0, PopupTextScale);
    // One step per character, worked out from the glyph widths and PopupTextWidth; the loop below
    // uses them by index.
    const std::vector<float> advances = PopupSteps(glyphs, PopupTextWidth);
    float total = 0;
    for (float a : advances) total += a;
    // Centred where the pop-up's own advance centres it, kept on the screen.
    const float mean = chars.empty() ? PopupTextWidth : total / static_cast<float>(chars.size());
    at.x = PopupSpreadStart(PopupStartX(at.x, PopupString, PopupTextWidth), glyphs, advances, PopupTextWidth);
    {
        const Viewport& vp = SceneRenderer::viewport();
        // The left and right pixel edges in canvas units, each moved inwards by the margin.
        const float lo = vp.ToUnits({0, 0}).x + kScreenMargin,
                    hi = vp.ToUnits({float(vp.pixelWidth), 0}).x - kScreenMargin;
        at.x = PopupStartOnScreen(at.x, PopupString, mean, lo, hi);
    }

    std::vector<Ref<NumberTextScript>> marks;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string& ch = chars[i];
        // The root can vanish with its canvas during the wait at the end of each round.
        if (!root) co_return;
        // The holder carries the position, so the character's animation can move it relative to
        // that place.
        Ref<GameObject> holder = GameObject::Create<RectTransform>("Char", root->transform());
        holder->transform()->SetPosition(at);
        Ref<GameObject> c = Instantiate(PopupTextObject, holder->transform());
        if (c) {
            c->transform()->SetPosition(at);
            c->transform()->localScale = {PopupTextScale, PopupTextScale, 0};
            if (auto t = c->GetComponent<Text>()) {
                t->text = ch;
                t->color = PopupTextColor;
            }
            if (auto mark = c->GetComponent<NumberTextScript>()) marks.push_back(mark);
        }
        co_await Wait(PopupSpeed);
        // Added after the wait, so each character stands one step right of the one before. With a
        // PopupSpeed of 0.05, five characters take 0.25 s.
        at.x += advances[i];
    }
    // A character gone with its canvas counts as finished.
    auto finished = [marks] {
        return std::ranges::all_of(marks, [](const Ref<NumberTextScript>& m) { return !m || m->IsFinish; });
    };
    while (!finished()) co_await Wait(1);
    // Alpha is i / 5: it runs from 2 down to 1 over the first six steps and drops below 1 only 0.3
    // s in, with 0.8, 0.6 and so on to 0. The eleven steps take 0.55 s, so the text holds briefly
    // before it fades.
    for (int i = 10; i >= 0; --i) {
        if (group) group->alpha = static_cast<float>(i) / 5.0f;
        co_await Wait(0.05f);
    }
    // The root hangs under the target canvas, not under this object, so each is destroyed
    // separately.
    Destroy(root);
    if (GameObject* self = gameObjectOrNull()) Destroy(Ref<GameObject>(self));
}

Ref<GameObject> MakeDamageText() {
    auto b = ObjectBuilder::With<RectTransform>("DamageText");
    RectTransform::Of(b.object().get())->SetSize({40, 60});
    auto t = b.Add<Text>();
    t->fontSize = 20;  // at the pop-ups' scales (1.3 to 1.8) a glyph about as wide as their advance
    t->alignment = TextAnchor::MiddleCenter;
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->raycastTarget = false;
    // Execute collects this mark; a character without one would not be waited for.
    b.Add<NumberTextScript>();
    b.Add<Animator>()->SetController(AnimatorController::Load("PopupText"));
    return b.object();
}
