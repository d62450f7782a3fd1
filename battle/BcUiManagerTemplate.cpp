// The party card's template: its layout numbers live here, its behaviour in BcUiManager.cpp.
#include <string>

#include "battle/BcUiManager.h"
#include "battle/Blinker.h"
#include "cards/DeckManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/BattleStorageManager.h"
#include "items/UseItemManager.h"
#include "menu/SliderManager.h"
#include "shell/Palette.h"

namespace {
constexpr Color kPlate = Palette::COLROR_DB;
constexpr Color kGold = Palette::COLROR_Y;
constexpr Color kDim = Palette::COLROR_B;
constexpr Color kWhite = Color::white();
constexpr Color kShade{0, 0, 0, 0.5f};  // under a button's label

using UiKit::Box;
using UiKit::Label;

Ref<Slider> Bar(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size, Color fillColor,
                bool alert = false) {
    auto bar = Box(parent, std::move(name), at, size);
    bar.Add<Image>()->color = kShade;
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    RectTransform* rt = RectTransform::Of(fill.object().get());
    Ref<Image> fillImage = fill.Add<Image>();
    fillImage->color = fillColor;
    auto slider = bar.Add<Slider>();
    slider->fillRect = Ref<RectTransform>(rt);
    slider->interactable = false;
    slider->SetWholeNumbers(true);
    if (alert) {
        fill.Add<Blinker>()->SetEnabled(false);
        auto colouring = bar.Add<SliderManager>();
        colouring->slider = slider;
        colouring->sliderFill = fillImage;
        colouring->ALERTFLG = true;
    }
    return slider;
}
}  // namespace

// A member's card is a band across the screen, one party step (170) tall, so three stack without covering each
// other: the hand's slots (x -200 .. 300, each card 90 x 124) take its middle, the face, name and bars its
// left end, the action points, ITEM and ABI, the deck strip and its reload price the column right of a
// six-card hand (x 352 .. 540).
namespace {
constexpr Vector2 kBand{1080, 164};
constexpr float kLeft = -400;   // the middle of the left end
constexpr float kRight = 446;   // the middle of the right column
constexpr float kColumn = 188;  // its width
constexpr int kRow = 29;        // a row's letters: 14 px at phone size (1100 units over 540 px)
}  // namespace

Ref<GameObject> MakeBcUi(Transform* parent) {
    auto card = ObjectBuilder::With<RectTransform>("BcUi", parent);
    card.Active(false);  // its creation runs once every part is wired, inside a template build or not
    RectTransform::Of(card.object().get())->SetSize(kBand);
    // The band's plate, its own part so that a rider's card (its left end alone) can go without it.
    auto plate = card.Child<RectTransform>("UiBCUILINE");
    UiKit::Stretch(plate);
    plate.Add<Image>()->color = kPlate;
    card.Add<CanvasGroup>();  // a soul drive makes the other members' cards let taps through
    card.Add<AudioSource>();
    auto ui = card.Add<BcUiManager>();
    ui->UiBCUILINE = plate.object();
    ui->FLG = true;
    ui->STARTFXSE = AudioClip::Load("SE_AP_LIT");
    ui->ADDFXSE = AudioClip::Load("SE_AP_ADD");
    ui->CHARGEFXSE = AudioClip::Load("SE_CHARGE");

    // ---- the left end: face, name, level, HP and SP, each row's letters 14 px tall at phone size
    auto face = Box(card, "UiFACE", {kLeft - 100, 46, 0}, {72, 72});
    face.Add<Image>()->sprite = Sprite::Placeholder("FACE", {72, 72});
    // The face opens the member's arts reference page.
    face.Add<Button>()->onClick.AddListener([ui] {
        if (ui) ui->ShowArts();
    });
    ui->UiFACE = face.object();
    ui->UiNAME = Label(card, "UiNAME", "", {kLeft + 44, 64, 0}, {200, 36}, kRow + 1, TextAnchor::MiddleLeft, kGold);
    ui->UiNAME->resizeTextForBestFit = true;
    ui->UiNAME->resizeTextMinSize = kRow;
    ui->UiNAME->resizeTextMaxSize = kRow + 1;
    ui->UiLV = Label(card, "UiLV", "", {kLeft - 6, 28, 0}, {100, 36}, kRow, TextAnchor::MiddleLeft, kWhite);

    // HP and SP: the label, the value and the maximum on one row, the bar under it.
    Label(card, "HPLabel", "HP", {kLeft - 112, -12, 0}, {48, 36}, kRow, TextAnchor::MiddleLeft, kGold);
    ui->UiHP = Label(card, "UiHP", "0", {kLeft - 46, -12, 0}, {92, 36}, kRow, TextAnchor::MiddleRight, kWhite);
    ui->UiMAXHP = Label(card, "UiMAXHP", "/0", {kLeft + 52, -12, 0}, {104, 36}, kRow, TextAnchor::MiddleLeft, kWhite);
    ui->UiHPSLIDER = Bar(card, "UiHPSLIDER", {kLeft, -35, 0}, {272, 6}, kGold, true);
    Label(card, "SPLabel", "SP", {kLeft - 112, -57, 0}, {48, 36}, kRow, TextAnchor::MiddleLeft, Palette::COLROR_BLUE);
    ui->UiSP = Label(card, "UiSP", "0", {kLeft - 46, -57, 0}, {92, 36}, kRow, TextAnchor::MiddleRight, kWhite);
    ui->UiMAXSP = Label(card, "UiMAXSP", "/0", {kLeft + 52, -57, 0}, {104, 36}, kRow, TextAnchor::MiddleLeft, kWhite);
    ui->UiSPSLIDER = Bar(card, "UiSPSLIDER", {kLeft, -79, 0}, {272, 5}, Palette::COLROR_BLUE);

    // ---- the right end: the five action-point marks, each a frame with its lit image
    auto area = Box(card, "UiSELECT", {kRight - 20, 62, 0}, {146, 32});
    area.Add<CanvasGroup>();
    ui->UiSELECT = area.object();
    ui->UiAP = area.object();
    Ref<GameObject>* marks[] = {&ui->S1, &ui->S2, &ui->S3, &ui->S4, &ui->S5};
    Ref<GameObject>* lit[] = {&ui->S1fx, &ui->S2fx, &ui->S3fx, &ui->S4fx, &ui->S5fx};
    Ref<GameObject>* added[] = {&ui->SADD1fx, &ui->SADD2fx, &ui->SADD3fx, &ui->SADD4fx, &ui->SADD5fx};
    for (int i = 0; i < 5; ++i) {
        auto mark = Box(area, "S" + std::to_string(i + 1), {-58.0f + 29.0f * static_cast<float>(i), 0, 0}, {24, 24});
        mark.Add<Image>()->color = kDim;
        auto m = mark.Add<SelectManager>();
        m->BASE = mark.object();
        auto on = Box(mark, "SELECT", {0, 0, 0}, {18, 18});
        on.Add<Image>()->color = Color(1, 0.82f, 0, 1);  // the mark's own gold (SelectManager)
        on.Add<ShineEffect>();
        on.Active(false);
        m->SELECT = on.object();
        *marks[i] = mark.object();
        *lit[i] = Box(mark, "Lit", {0, 0, 0}, {24, 24}).object();
        *added[i] = Box(mark, "Added", {0, 0, 0}, {24, 24}).object();
    }

    // ITEM with its count and ABI share the row under the marks.
    constexpr float kStorage = 126, kAbi = 56;
    auto storage = Box(card, "UiSTORAGE", {kRight - kColumn / 2 + kStorage / 2, 20, 0}, {kStorage, 40});
    storage.Add<Image>()->color = kShade;
    Ref<BattleStorageManager> storageButton = storage.Add<BattleStorageManager>();
    storage.Add<Button>()->onClick.AddListener([storageButton] {
        if (storageButton) storageButton->TouchStorage();
    });
    ui->UiSTORAGE = storage.object();
    auto icon = Box(storage, "ITEM_ICON", {-25, 0, 0}, {74, 36});
    icon.Add<CanvasGroup>();
    ui->ITEM_ICON = icon.object();
    ui->ITEM_LABEL = Label(icon, "ITEM_LABEL", "ITEM", {0, 0, 0}, {74, 36}, kRow, TextAnchor::MiddleCenter, kGold);
    ui->UiSTORAGECOUNT = Label(storage, "ITEM_TEXT", "-", {38, 0, 0}, {50, 36}, kRow, TextAnchor::MiddleCenter, kWhite);
    ui->ITEM_TEXT = ui->UiSTORAGECOUNT;
    storageButton->UiBS = ui->UiSTORAGECOUNT;

    auto abi = Box(card, "UiABI", {kRight + kColumn / 2 - 2 - kAbi / 2, 20, 0}, {kAbi, 40});
    abi.Add<Image>()->color = kShade;
    abi.Add<Button>()->onClick.AddListener([ui] {
        if (ui) ui->TouchAbi();
    });
    ui->UiABI = abi.object();
    ui->ABI_LABEL = Label(abi, "ABI_LABEL", "ABI", {0, 0, 0}, {kAbi, 38}, kRow, TextAnchor::MiddleCenter, kGold);
    ui->ABI_TEXT = ui->ABI_LABEL;
    // The guide's marker on the ability button: a frame around it that lets taps through.
    auto focus = Box(card, "UiABIFOCUS", {kRight + kColumn / 2 - 2 - kAbi / 2, 20, 0}, {kAbi + 8, 48}).Active(false);
    auto frame = focus.Add<Image>();
    frame->color = Palette::COLROR_BLUE;
    frame->raycastTarget = false;
    focus.object()->transform()->SetSiblingIndex(abi.object()->transform()->GetSiblingIndex());
    ui->UiABIFOCUS = focus.object();

    // The deck strip along the bottom: the deck widget with the pile counter over it, and the incoming
    // bad-status count.
    ui->UiDECK = MakeDeckManager(card.transform());
    // The strip takes the column's left part; the reload price, on its two lines, the right part down to the
    // band's foot.
    constexpr float kStrip = 106;
    ui->UiDECK->transform()->localPosition = {kRight - kColumn / 2 + kStrip / 2, -28, 0};
    RectTransform::Of(ui->UiDECK.get())->SetSize({kStrip, 36});
    if (Transform* driver = ui->UiDECK->transform()->Find("UiDRIVERICON")) driver->localPosition = {-38, 0, 0};
    if (Transform* price = ui->UiDECK->transform()->Find("UiRELOADTEXT")) {
        price->localPosition = {kStrip / 2 + (kColumn - kStrip) / 2, -18, 0};
        RectTransform::Of(price->gameObject())->SetSize({kColumn - kStrip, 72});
        if (auto t = price->gameObject()->GetComponent<Text>()) t->fontSize = 30;
    }
    ObjectBuilder deckStrip(ui->UiDECK);
    ui->UiINFO = Label(deckStrip, "UiINFO", "x00", {10, 0, 0}, {62, 36}, 30, TextAnchor::MiddleCenter, kWhite);
    ui->UiReciveAddData = Label(deckStrip, "UiReciveAddData", "", {40, 0, 0}, {26, 36}, kRow, TextAnchor::MiddleCenter,
                                Palette::COLROR_ALERT);
    // The soul drive's tag and clock: a strip of their own, which the director lays under the party's bands,
    // above the bottom buttons (room no band has), where the drive's lower bar frames it.
    auto drive = Box(card, BcUiManager::kDriveStrip, {0, 0, 0}, {kBand.x, 48});
    {
        auto canvas = drive.Add<Canvas>();  // over the lower bar (on the battle canvas, order 10)
        canvas->overrideSorting = true;
        canvas->sortingOrder = 11;
    }
    auto driveTag = Box(drive, "UiSOULDRIVETEXT", {-110, 0, 0}, {280, 44});
    driveTag.Add<Image>()->color = Palette::COLROR_ALERT;
    Label(driveTag, "Text", "SOUL DRIVE", {0, 0, 0}, {270, 40}, kRow + 1, TextAnchor::MiddleCenter, kWhite);
    ui->UiSOULDRIVETEXT = driveTag.object();
    ui->UiSOULDRIVETEXT->SetActive(false);
    ui->UiSDCOUNTDOWN =
        Label(drive, "UiSDCOUNTDOWN", "", {115, 0, 0}, {150, 44}, kRow + 3, TextAnchor::MiddleLeft, kGold)
            ->gameObject();
    ui->UiSDCOUNTDOWN->SetActive(false);

    // The reload prompt lies over the deck strip: a tap on it is a tap on the deck.
    // It shows only while the hand holds four cards or fewer, so it may reach over the fifth and sixth slots.
    constexpr float kPrompt = 260;
    auto reload = Box(card, "TOUCHRELOADFX", {kBand.x / 2 - 10 - kPrompt / 2, -28, 0}, {kPrompt, 38});
    reload.Add<Image>()->color = Palette::COLROR_ALERT;
    reload.Add<CanvasGroup>();
    Ref<DeckManager> deck = ui->UiDECK->GetComponent<DeckManager>();
    reload.Add<Button>()->onClick.AddListener([deck] {
        if (deck) deck->TouchDeck();
    });
    Label(reload, "Text", "TAP TO RELOAD", {0, 0, 0}, {kPrompt - 4, 36}, kRow, TextAnchor::MiddleCenter, kWhite);
    ui->TOUCHRELOADFX = reload.object();

    // The buff panel covers the hand's six slots while the info label is held.
    auto buffs = Box(card, "UiBUFFDEBUFFPANEL", {50, 0, 0}, {600, kBand.y});
    buffs.Add<Image>()->color = kPlate;
    ui->UiBUFFDEBUFFPANEL = buffs.object();
    ui->UiBUFFDEBUFFPANEL_TEXT =
        Label(buffs, "UiBUFFDEBUFFPANEL_TEXT", "", {0, 0, 0}, {580, 152}, 30, TextAnchor::MiddleCenter, kWhite);
    ui->UiBUFFDEBUFFPANEL_TEXT->resizeTextForBestFit = true;
    ui->UiBUFFDEBUFFPANEL_TEXT->resizeTextMinSize = 14;
    ui->UiBUFFDEBUFFPANEL_TEXT->resizeTextMaxSize = 30;

    // The tap-to-use overlay and its panel lie over the card's left end (face, name and bars): the battle
    // storage window covers the rest of the card while an item waits for its member. The overlay only tints
    // (taps go to the panel over it); the prompt has a dark plate of its own over the SP row, so the name, the
    // level and the HP an item would mend stay readable.
    constexpr Vector2 kUseArea{280, 160};
    auto tapToUse = Box(card, "UITAPTOUSE", {kLeft, 0, 0}, kUseArea).Active(false);
    Ref<Image> useTint = tapToUse.Add<Image>();
    useTint->color = Palette::COLROR_DBA;
    useTint->raycastTarget = false;
    auto useFrame = Box(tapToUse, "Frame", {0, 0, 0}, kUseArea);
    Ref<Image> frameTint = useFrame.Add<Image>();
    frameTint->color = Palette::COLROR_WWY;
    frameTint->raycastTarget = false;
    auto prompt = Box(tapToUse, "Plate", {0, -57, 0}, {kUseArea.x, 48});
    Ref<Image> promptPlate = prompt.Add<Image>();
    promptPlate->color = Color(0, 0, 0, 0.9f);
    promptPlate->raycastTarget = false;
    Label(tapToUse, "Text", "TAP TO USE", {0, -57, 0}, {270, 48}, 32, TextAnchor::MiddleCenter, kGold);
    ui->UITAPTOUSE = tapToUse.object();
    auto useItem = Box(card, "UITAPTOUSE_TOUCHPANEL", {kLeft, 0, 0}, kUseArea).Active(false);
    useItem.Add<Image>()->color = Color(0, 0, 0, 0);
    Ref<UseItemManager> use = useItem.Add<UseItemManager>();
    useItem.Add<Button>()->onClick.AddListener([use] {
        if (use) use->Touch();
    });
    ui->UITAPTOUSE_TOUCHPANEL = useItem.object();
    card.Active(true);
    return card.object();
}
