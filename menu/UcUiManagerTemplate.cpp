// The vessel card's template: its layout numbers live here, its behaviour in UcUiManager.cpp. Like the party
// cards it hangs from its top edge, the short view above and the slot buttons of the long view below.
#include <functional>
#include <string>

#include "battle/UtsuwaManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonManager.h"
#include "menu/MenuCardKit.h"
#include "menu/UcUiManager.h"
#include "shell/Palette.h"

namespace {
constexpr float kWidth = 250, kTop = 165;
// The long view at 14 px letters: the soul cores, one a row with caption and a name of up to two lines, stand
// above the short view (the equipment screens leave that band free); the vessel's slot hangs below it.
constexpr float kSlotWidth = 240, kCoreHeight = 124, kFlowHeight = 84, kSlotGap = 2, kGroupRow = 44;
constexpr float kAbove = kGroupRow + 4 * (kCoreHeight + kSlotGap) + kFlowHeight + kSlotGap + 8;
constexpr float kShortBottom = kTop - 260, kLongTop = kTop + kAbove, kLongBottom = -400;
constexpr Vector2 kShort{kWidth, 260}, kLong{kWidth, kLongTop - kLongBottom};
constexpr Color kGold = Palette::COLROR_Y;
constexpr Color kWhite = Color::white();
constexpr Color kShade{0, 0, 0, 0.5f};
// The vessel figure hangs from an anchor at half size, so its two authored heights land in the short view
// (573.8) and just under it (100).
constexpr float kVehicleAnchorY = -189.5f, kVehicleScale = 0.4f;

using MenuCardKit::TabLabel;
using UiKit::Box;
using UiKit::Label;

// The vessel card's slot buttons are deaf until the card expands.
Ref<GameObject> SlotButton(ObjectBuilder& parent, std::string name, const char* caption, Vector3 at, Vector2 size,
                           std::function<void()> touch) {
    return MenuCardKit::SlotButton(parent, std::move(name), caption, at, size, std::move(touch), true);
}

Ref<GameObject> Tab(ObjectBuilder& parent, std::string name, Vector3 at) {
    return MenuCardKit::Tab(parent, std::move(name), at, {6, 26});
}

}  // namespace

Ref<GameObject> MakeUcUi() {
    auto root = ObjectBuilder::With<RectTransform>("UcUi");
    root.Active(false);
    UiKit::SetSize(root, kShort);
    root.Add<CanvasGroup>();
    root.Add<UtsuwaManager>();
    Ref<UcUiManager> card = root.Add<UcUiManager>();
    Ref<UcUiManager> c = card;
    auto on = [c](void (UcUiManager::*handler)()) {
        return [c, handler] {
            if (c) (c.get()->*handler)();
        };
    };
    card->UTSUWA = root.object();

    card->ShortViewLine = Sprite::Placeholder("UcUi_ShortLine", {kShort.x + 6, kShort.y + 6});
    card->ShortViewBase = Sprite::Placeholder("UcUi_ShortBase", kShort);
    card->LongViewLine = Sprite::Placeholder("UcUi_LongLine", {kLong.x + 6, kLong.y + 6});
    card->LongViewBase = Sprite::Placeholder("UcUi_LongBase", kLong);
    // The wide set: the same frame one column wider.
    card->ShorWidetViewLine = Sprite::Placeholder("UcUi_ShortWideLine", {kShort.x + 268, kShort.y + 6});
    card->ShorWidetViewBase = Sprite::Placeholder("UcUi_ShortWideBase", {kShort.x + 262, kShort.y});
    card->LongWideViewLine = Sprite::Placeholder("UcUi_LongWideLine", {kLong.x + 268, kLong.y + 6});
    card->LongWideViewBase = Sprite::Placeholder("UcUi_LongWideBase", {kLong.x + 262, kLong.y});
    card->Line = MenuCardKit::Frame(root, "Line", kTop, kShort, 6, Palette::COLROR_WY);
    card->Base = MenuCardKit::Frame(root, "Base", kTop, kShort, 0, Palette::COLROR_DB);
    for (const Ref<Image>& frame : {card->Line, card->Base})
        MenuCardKit::PivotFrame(frame, kShortBottom, kShort.y, kLongBottom, kLong.y);

    // ---- the short view ----
    Label(root, "PlayTimeCaption", "TIME", {-62, 138, 0}, {110, 44}, 30, TextAnchor::MiddleLeft, kGold);
    card->UiPLAYTIME = Label(root, "UiPLAYTIME", "00:00", {40, 138, 0}, {150, 44}, 30, TextAnchor::MiddleRight, kWhite);
    card->UiNAME = Label(root, "UiNAME", "", {0, 104, 0}, {230, 30}, 22, TextAnchor::MiddleCenter, kGold);
    auto anchor = root.Child<RectTransform>("VehicleAnchor").At({0, kVehicleAnchorY, 0});
    anchor.Scale({kVehicleScale, kVehicleScale, 1});
    auto vehicle = Box(anchor, "UiVEHICLE", {0, 573.8f, 0}, {220, 200});
    vehicle.Add<Image>()->sprite = Sprite::Placeholder("UTSUWA", {220, 200});
    card->UiVEHICLE = vehicle.object();
    Label(root, "SoulCaption", "SOUL", {-78, -30, 0}, {90, 44}, 30, TextAnchor::MiddleLeft, Palette::COLROR_BLUE);
    card->UiSOULMAX = Label(root, "UiSOULMAX", "0/ 0", {40, -30, 0}, {150, 44}, 30, TextAnchor::MiddleRight, kWhite);
    auto bar = Box(root, "UiSOULSLIDER", {0, -58, 0}, {226, 12});
    bar.Add<Image>()->color = kShade;
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    Ref<Image> fillImage = fill.Add<Image>();
    fillImage->color = Palette::COLROR_BLUE;
    fillImage->raycastTarget = false;
    auto slider = bar.Add<Slider>();
    slider->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    slider->interactable = false;
    slider->SetWholeNumbers(true);
    card->UiSOULSLIDER = slider;

    // ---- the long view ----
    auto hide = Box(root, "HideCanvas", {0, 0, 0}, kShort);
    hide.Add<CanvasGroup>();
    card->HideCanvas = hide.object();
    card->T_UTSUWA = Tab(hide, "T_UTSUWA", {-113, -230, 0});
    card->L_UTSUWA = TabLabel(hide, "L_UTSUWA", "VESSEL", {0, -230, 0});
    card->B_UTSUWA =
        SlotButton(hide, "B_UTSUWA", "VESSEL", {0, -316, 0}, {kSlotWidth, kCoreHeight}, on(&UcUiManager::TouchUT));
    float y = kLongTop - kGroupRow / 2;
    card->T_GEAR = Tab(hide, "T_GEAR", {-113, y, 0});
    card->L_GEAR = TabLabel(hide, "L_GEAR", "SOUL CORE", {0, y, 0});
    y -= kGroupRow / 2;
    auto slot = [&](std::string name, const char* caption, float height, std::function<void()> touch) {
        return MenuCardKit::NextSlot(hide, std::move(name), caption, y, {kSlotWidth, height}, kSlotGap,
                                     std::move(touch), true);
    };
    card->B_SOULBIT1 = slot("B_SOULBIT1", "CORE1", kCoreHeight, on(&UcUiManager::TouchSB1));
    card->B_SOULBIT2 = slot("B_SOULBIT2", "CORE2", kCoreHeight, on(&UcUiManager::TouchSB2));
    card->B_SOULBIT3 = slot("B_SOULBIT3", "CORE3", kCoreHeight, on(&UcUiManager::TouchSB3));
    card->B_SOULBIT4 = slot("B_SOULBIT4", "CORE4", kCoreHeight, on(&UcUiManager::TouchSB4));
    card->B_SOULBIT5 = slot("B_SOULBIT5", "SOUL FLOW", kFlowHeight, on(&UcUiManager::TouchSB5));
    // A touch on the card itself, while a vessel list is open, closes it.
    root.Add<Button>()->onClick.AddListener(on(&UcUiManager::Touch));

    root.Active(true);
    return root.object();
}
