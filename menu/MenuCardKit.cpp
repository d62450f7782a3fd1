/*
 * Builds the pieces of a menu card under a given parent and adjusts them later. Each builder
 * returns a Ref that the card keeps. Frame makes a picture hung by its top edge, PivotFrame then
 * moves its pivot, and from there ShowFrame can switch between the short and long outline by size
 * alone. NextSlot stacks SlotButton pieces through the caller's running y.
 */
#include "menu/MenuCardKit.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonManager.h"
#include "shell/Palette.h"

namespace MenuCardKit {

using UiKit::Box;
using UiKit::Label;

Ref<Image> Frame(ObjectBuilder& parent, std::string name, float top, Vector2 size, float grow, Color color) {
    // Half of grow goes above the top so the border is even: top 165, height 260 and grow 6 give
    // edges at 168 and -98, 3 units beyond the plain frame at both ends.
    auto f = parent.Child<RectTransform>(std::move(name)).At({0, top + grow / 2, 0});
    RectTransform* rt = RectTransform::Of(f.object().get());
    rt->SetPivot({0.5f, 1});
    rt->SetSize({size.x + grow, size.y + grow});
    Ref<Image> image = f.Add<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Ref<GameObject> SlotButton(ObjectBuilder& parent, std::string name, const char* caption, Vector3 at, Vector2 size,
                           std::function<void()> touch, bool deaf) {
    auto b = Box(parent, std::move(name), at, size);
    b.Add<Image>()->color = Palette::COLROR_DBA;
    Ref<CanvasGroup> group = b.Add<CanvasGroup>();
    // The group is added either way, so CatchTouches can open a deaf button later.
    if (deaf) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    b.Add<Button>()->onClick.AddListener(std::move(touch));
    auto entry = b.Add<ItemButtonManager>();
    // The two boxes meet at any height: at 84 the caption spans 40 down to 4 and the name 4 down
    // to -40.
    if (size.y >= kTallSlot) {
        // 14 pixels on the phone: the caption's row at the top, the name's lines below it.
        Label(b, "Caption", caption, {0, size.y / 2 - 20, 0}, {size.x - 8, 36}, 30, TextAnchor::MiddleCenter,
              Palette::COLROR_Y)
            ->verticalOverflow = VerticalWrapMode::Overflow;
        entry->UiNAME = Label(b, "UiNAME", "-", {0, -18, 0}, {size.x - 8, size.y - 40}, 30, TextAnchor::MiddleCenter,
                              Color::white());
        entry->UiNAME->resizeTextForBestFit = true;
        entry->UiNAME->resizeTextMinSize = 20;  // a name longer than the button's lines shrinks rather than cut
        entry->UiNAME->resizeTextMaxSize = 30;
        return b.object();
    }
    // These offsets are fixed and do not follow size.y.
    Label(b, "Caption", caption, {0, 20, 0}, {size.x - 6, 20}, 15, TextAnchor::MiddleCenter, Palette::COLROR_Y);
    entry->UiNAME = Label(b, "UiNAME", "-", {0, -8, 0}, {size.x - 6, 40}, 17, TextAnchor::MiddleCenter, Color::white());
    entry->UiNAME->resizeTextForBestFit = true;
    entry->UiNAME->resizeTextMinSize = 12;
    entry->UiNAME->resizeTextMaxSize = 17;
    return b.object();
}

Ref<GameObject> NextSlot(ObjectBuilder& parent, std::string name, const char* caption, float& y, Vector2 size,
                         float gap, std::function<void()> touch, bool deaf) {
    Ref<GameObject> b =
        SlotButton(parent, std::move(name), caption, {0, y - size.y / 2, 0}, size, std::move(touch), deaf);
    // With y 100, height 84 and gap 4 the button is centred at 58 and y becomes 12.
    y -= size.y + gap;
    return b;
}

void PivotFrame(const Ref<Image>& frame, float shortBottom, float shortHeight, float longBottom, float longHeight) {
    RectTransform* rt = frame ? frame->rectTransform() : nullptr;
    if (!rt) return;
    // Bottoms -95 and -640 with heights 260 and 1467 give 545 / 1207, about 0.45, and both views
    // then put the pivot at y 22.4. The two heights must differ.
    const float pivot = (shortBottom - longBottom) / (longHeight - shortHeight);
    rt->SetPivot({0.5f, pivot});
    rt->localPosition = {0, shortBottom + pivot * shortHeight, 0};
}

Ref<GameObject> Tab(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size) {
    auto t = Box(parent, std::move(name), at, size);
    t.Add<Image>()->color = Palette::COLROR_Y;
    t.Add<CanvasGroup>();
    return t.object();
}

Ref<GameObject> TabLabel(ObjectBuilder& parent, std::string name, std::string text, Vector3 at) {
    auto l = Box(parent, std::move(name), at, {200, 30});
    l.Add<CanvasGroup>();
    Label(l, "Text", std::move(text), {0, 0, 0}, {200, 30}, 30, TextAnchor::MiddleLeft, Palette::COLROR_Y)
        ->verticalOverflow = VerticalWrapMode::Overflow;  // 14 pixels tall on the phone, a line box over the row
    return l.object();
}

void CatchTouches(const Ref<GameObject>& piece, bool on) {
    // A piece without a canvas group is left as it is.
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(piece)) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void ShowFrame(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    // A missing sprite keeps the current picture and size.
    if (!image || !sprite) return;
    if (!sprite->placeholder()) image->sprite = sprite;
    if (RectTransform* rt = image->rectTransform()) rt->SetSize(sprite->size());
}

}  // namespace MenuCardKit
