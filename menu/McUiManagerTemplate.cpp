// The party card's template: its layout numbers live here, its behaviour in McUiManager.cpp.
// The card hangs from its top edge: the short view (face, name, bars) is the top 260 units, the long view
// adds the stats and the slot buttons below it, down to just above the bottom bar.
#include <functional>
#include <string>

#include "battle/Blinker.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonManager.h"
#include "menu/McUiManager.h"
#include "menu/MenuCardKit.h"
#include "menu/SliderManager.h"
#include "shell/Palette.h"

namespace {
constexpr float kWidth = 250, kTop = 165;
// The long view at 14 px letters: the six gear slots, one a row with caption and item name, stand above the
// short view (the equipment screens leave that band free); the stats, skill slots and buttons hang below it.
constexpr float kSlotWidth = 240, kSlotHeight = 84, kDriverHeight = 166, kSlotGap = 4, kGroupRow = 44;
constexpr float kAbove = kGroupRow + 5 * (kSlotHeight + kSlotGap) + kDriverHeight + kSlotGap + 8;
constexpr float kShortBottom = kTop - 260, kLongTop = kTop + kAbove, kLongBottom = -640;
constexpr Vector2 kShort{kWidth, 260}, kLong{kWidth, kLongTop - kLongBottom};
constexpr Color kGold = Palette::COLROR_Y;
constexpr Color kWhite = Color::white();
constexpr Color kShade{0, 0, 0, 0.5f};

using MenuCardKit::Tab;
using MenuCardKit::TabLabel;
using UiKit::Box;
using UiKit::Label;

Ref<Slider> Bar(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size, Color fillColor, bool alert) {
    auto bar = Box(parent, std::move(name), at, size);
    bar.Add<Image>()->color = kShade;
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    Ref<Image> fillImage = fill.Add<Image>();
    fillImage->color = fillColor;
    fillImage->raycastTarget = false;
    auto slider = bar.Add<Slider>();
    slider->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    slider->interactable = false;
    slider->SetWholeNumbers(true);
    slider->SetValue(0);
    if (alert) {
        Ref<Blinker> blink = fill.Add<Blinker>();
        blink->SetEnabled(false);
        auto colouring = bar.Add<SliderManager>();
        colouring->slider = slider;
        colouring->sliderFill = fillImage;
        colouring->ALERTFLG = true;
    }
    return slider;
}

Ref<GameObject> TextButton(ObjectBuilder& parent, std::string name, std::string text, Vector3 at, Vector2 size,
                           std::function<void()> touch) {
    auto b = Box(parent, name, at, size);
    b.Add<Image>()->color = Palette::COLROR_B;
    b.Add<Button>()->onClick.AddListener(std::move(touch));
    Label(b, "Text", std::move(text), {0, 0, 0}, size, 30, TextAnchor::MiddleCenter, kGold);
    return b.object();
}
}  // namespace

Ref<GameObject> MakeMcUi() {
    auto root = ObjectBuilder::With<RectTransform>("McUi");
    root.Active(false);  // its creation runs once every part is wired
    UiKit::SetSize(root, kShort);
    root.Add<CanvasGroup>();
    Ref<McUiManager> card = root.Add<McUiManager>();
    Ref<McUiManager> c = card;
    auto on = [c](void (McUiManager::*handler)()) {
        return [c, handler] {
            if (c) (c.get()->*handler)();
        };
    };

    card->ShortViewLine = Sprite::Placeholder("McUi_ShortLine", {kShort.x + 6, kShort.y + 6});
    card->ShortViewBase = Sprite::Placeholder("McUi_ShortBase", kShort);
    card->LongViewLine = Sprite::Placeholder("McUi_LongLine", {kLong.x + 6, kLong.y + 6});
    card->LongViewBase = Sprite::Placeholder("McUi_LongBase", kLong);
    card->Line = MenuCardKit::Frame(root, "Line", kTop, kShort, 6, Palette::COLROR_WY);
    card->Base = MenuCardKit::Frame(root, "Base", kTop, kShort, 0, Palette::COLROR_DB);
    for (const Ref<Image>& frame : {card->Line, card->Base})
        MenuCardKit::PivotFrame(frame, kShortBottom, kShort.y, kLongBottom, kLong.y);

    // ---- the short view ----
    auto status = Box(root, "StatusCanvas", {0, 0, 0}, kShort);
    status.Add<CanvasGroup>();
    card->StatusCanvas = status.object();
    auto face = Box(status, "UiFACE", {-72, 112, 0}, {86, 86});
    card->UiFACE = face.Add<Image>();
    card->UiFACE->color = Color(0, 0, 0, 0);  // clear until a face is set
    card->UiFACE->raycastTarget = false;      // the item-use panel over the card takes the taps
    card->UiNAME = Label(status, "UiNAME", "", {48, 116, 0}, {146, 40}, 30, TextAnchor::MiddleLeft, kGold);
    card->UiNAME->resizeTextForBestFit = true;
    card->UiNAME->resizeTextMinSize = 29;
    card->UiNAME->resizeTextMaxSize = 30;
    card->UiEXPSLIDER = Bar(status, "UiEXPSLIDER", {48, 90, 0}, {140, 6}, Palette::COLROR_WY, false);
    card->UiEXP = Label(status, "UiEXP", "0", {48, 78, 0}, {140, 16}, 12, TextAnchor::MiddleRight, kWhite);
    card->UiEXP->gameObject()->SetActive(false);

    Label(status, "HPLabel", "HP", {-94, 38, 0}, {56, 44}, 30, TextAnchor::MiddleLeft, kGold);
    card->UiHP = Label(status, "UiHP", "0", {0, 0, 0}, {10, 10}, 10, TextAnchor::MiddleRight, kWhite);
    card->UiHP->gameObject()->SetActive(false);  // the bar's own text follows the catch-up
    card->UiMAXHP = Label(status, "UiMAXHP", "0/0", {28, 38, 0}, {178, 44}, 30, TextAnchor::MiddleRight, kWhite);
    card->UiHPSLIDER = Bar(status, "UiHPSLIDER", {0, 12, 0}, {226, 12}, kGold, true);
    Label(status, "SPLabel", "SP", {-94, -24, 0}, {56, 44}, 30, TextAnchor::MiddleLeft, Palette::COLROR_BLUE);
    card->UiSP = Label(status, "UiSP", "0", {0, 0, 0}, {10, 10}, 10, TextAnchor::MiddleRight, kWhite);
    card->UiSP->gameObject()->SetActive(false);
    card->UiMAXSP = Label(status, "UiMAXSP", "0/0", {28, -24, 0}, {178, 44}, 30, TextAnchor::MiddleRight, kWhite);
    card->UiSPSLIDER = Bar(status, "UiSPSLIDER", {0, -50, 0}, {226, 12}, Palette::COLROR_BLUE, false);

    // The five stats as plain numbers; the card shows them through its status labels.
    auto stats = Box(root, "UiSTATS", {0, 0, 0}, {10, 10}).Active(false);
    card->UiATK = Label(stats, "UiATK", "", {0, 0, 0}, {10, 10}, 10, TextAnchor::MiddleCenter, kWhite);
    card->UiDEF = Label(stats, "UiDEF", "", {0, 0, 0}, {10, 10}, 10, TextAnchor::MiddleCenter, kWhite);
    card->UiPSY = Label(stats, "UiPSY", "", {0, 0, 0}, {10, 10}, 10, TextAnchor::MiddleCenter, kWhite);
    card->UiTEC = Label(stats, "UiTEC", "", {0, 0, 0}, {10, 10}, 10, TextAnchor::MiddleCenter, kWhite);
    card->UiSPD = Label(stats, "UiSPD", "", {0, 0, 0}, {10, 10}, 10, TextAnchor::MiddleCenter, kWhite);

    // Above the name's row, clear of a long name.
    auto arrow = Box(status, "Allow", {106, 152, 0}, {30, 30});
    Label(arrow, "Text", "◀", {0, 0, 0}, {30, 30}, 30, TextAnchor::MiddleCenter, kGold)->verticalOverflow =
        VerticalWrapMode::Overflow;
    card->Allow = arrow.object();

    // ---- the long view ----
    auto hide = Box(root, "HideCanvas", {0, 0, 0}, kShort);
    hide.Add<CanvasGroup>();
    card->HideCanvas = hide.object();
    auto labels = Box(hide, "StatusLabelPanel", {0, -190, 0}, {230, 180});
    auto column = labels.Add<VerticalLayoutGroup>();
    column->spacing = 2;
    column->childAlignment = TextAnchor::UpperCenter;
    card->StatusLabelPanel = labels.object();

    float y = kLongTop - kGroupRow / 2;
    card->T_GEAR = Tab(hide, "T_GEAR", {-113, y, 0}, {6, 26});
    card->L_GEAR = TabLabel(hide, "L_GEAR", "GEAR", {0, y, 0});
    y -= kGroupRow / 2;
    auto slot = [&](std::string name, const char* caption, float height, std::function<void()> touch) {
        return MenuCardKit::NextSlot(hide, std::move(name), caption, y, {kSlotWidth, height}, kSlotGap,
                                     std::move(touch), false);
    };
    card->B_WEAPON_M = slot("B_WEAPON_M", "MAIN", kSlotHeight, on(&McUiManager::TouchEquip_MW));
    card->B_WEAPON_S = slot("B_WEAPON_S", "SUB", kSlotHeight, on(&McUiManager::TouchEquip_SW));
    card->B_ARMOR_A = slot("B_ARMOR_A", "ARMOR", kSlotHeight, on(&McUiManager::TouchEquip_AR1));
    card->B_ARMOR_B = slot("B_ARMOR_B", "ARMOR2", kSlotHeight, on(&McUiManager::TouchEquip_AR2));
    card->B_ACCE_1 = slot("B_ACCE_1", "ACCESSORY", kSlotHeight, on(&McUiManager::TouchEquip_AC1));
    // The driver's name may take two lines, and its sync rate a third.
    card->B_ACCE_2 = slot("B_ACCE_2", "SOUL DRIVER", kDriverHeight, on(&McUiManager::TouchEquip_AC2));
    y = -305;  // below the stats
    card->T_SKILL = Tab(hide, "T_SKILL", {-113, y, 0}, {6, 26});
    card->L_SKILL = TabLabel(hide, "L_SKILL", "SKILL", {0, y, 0});
    y -= kGroupRow / 2 + kSlotGap;
    card->B_SOULFLOW = slot("B_SOULFLOW", "ABILITY", kSlotHeight, on(&McUiManager::TouchEquip_SF));
    card->B_UNION = slot("B_UNION", "ARTS", kSlotHeight, on(&McUiManager::TouchEquip_UN));
    card->UiSTATUSBUTTON =
        TextButton(hide, "UiSTATUSBUTTON", "STATUS", {0, y - 29, 0}, {236, 50}, on(&McUiManager::TouchStatus));
    card->UiCHANGE = TextButton(hide, "UiCHANGE", "CHANGE", {0, y - 85, 0}, {236, 50}, on(&McUiManager::TouchChange));

    // ---- item use ----
    auto use = Box(root, "UiTOUCHUSEPANEL", {0, 35, 0}, {kWidth, kShort.y});
    Ref<Image> usePanel = use.Add<Image>();
    usePanel->color = Palette::COLROR_WWY;
    usePanel->raycastTarget = false;  // behind the touch panel: never the one a tap lands on
    card->UiTOUCHUSEPANEL = use.object();
    auto touch = Box(root, "UiTOUCH", {0, 35, 0}, {kWidth, kShort.y});
    touch.Add<Image>()->color = Color(0, 0, 0, 0.35f);
    touch.Add<CanvasGroup>();
    touch.Add<Button>()->onClick.AddListener(on(&McUiManager::TouchItemUse));
    // The prompt on its own dark plate over the SP row, so the name and HP stay readable above it.
    auto prompt = Box(touch, "UiTouchPLATE", {0, -60, 0}, {kWidth, 80});
    Ref<Image> promptPlate = prompt.Add<Image>();
    promptPlate->color = Color(0, 0, 0, 0.9f);
    promptPlate->raycastTarget = false;
    card->UiTouchTEXT =
        Label(touch, "UiTouchTEXT", "TAP\nTO USE", {0, -60, 0}, {230, 80}, 30, TextAnchor::MiddleCenter, kWhite);
    card->UiTouchTEXT->lineSpacing = 0.9f;
    card->UiTOUCH = touch.object();
    card->UiTOUCHUSEPANEL->SetActive(false);
    card->BITEMUSE = Box(root, "BITEMUSE", {0, 160, 0}, {10, 10}).object();

    root.Active(true);
    return root.object();
}
