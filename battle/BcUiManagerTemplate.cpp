// The party card's template: its layout numbers live here, its behaviour in BcUiManager.cpp.
#include <string>

#include "battle/BcUiManager.h"
#include "cards/DeckManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

namespace {
constexpr Color kPlate = Palette::COLROR_DB;
constexpr Color kGold = Palette::COLROR_Y;
constexpr Color kDim = Palette::COLROR_B;
constexpr Color kWhite = Color::white();
constexpr Color kShade{0, 0, 0, 0.5f};  // under a button's label

using UiKit::Box;
using UiKit::Label;

Ref<Slider> Bar(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size, Color fillColor) {
    auto bar = Box(parent, std::move(name), at, size);
    bar.Add<Image>()->color = kShade;
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    RectTransform* rt = RectTransform::Of(fill.object().get());
    fill.Add<Image>()->color = fillColor;
    auto slider = bar.Add<Slider>();
    slider->fillRect = Ref<RectTransform>(rt);
    slider->interactable = false;
    slider->SetWholeNumbers(true);
    return slider;
}
}  // namespace

Ref<GameObject> MakeBcUi(Transform* parent) {
    auto card = ObjectBuilder::With<RectTransform>("BcUi", parent);
    card.Active(false);  // its creation runs once every part is wired, inside a template build or not
    RectTransform::Of(card.object().get())->SetSize({340, 290});
    card.Add<Image>()->color = kPlate;
    card.Add<CanvasGroup>();  // a soul drive makes the other members' cards let taps through
    card.Add<AudioSource>();
    auto ui = card.Add<BcUiManager>();
    ui->FLG = true;
    ui->STARTFXSE = AudioClip::Load("SE_AP_LIT");
    ui->ADDFXSE = AudioClip::Load("SE_AP_ADD");
    ui->CHARGEFXSE = AudioClip::Load("SE_CHARGE");

    auto face = Box(card, "UiFACE", {-115, 85, 0}, {84, 84});
    face.Add<Image>()->sprite = Sprite::Placeholder("FACE", {84, 84});
    ui->UiFACE = face.object();
    ui->UiNAME = Label(card, "UiNAME", "", {48, 104, 0}, {230, 44}, 30, TextAnchor::MiddleLeft, kGold);
    ui->UiNAME->resizeTextForBestFit = true;
    ui->UiNAME->resizeTextMinSize = 16;
    ui->UiNAME->resizeTextMaxSize = 30;
    ui->UiLV = Label(card, "UiLV", "", {48, 66, 0}, {230, 32}, 22, TextAnchor::MiddleLeft, kWhite);

    Label(card, "HPLabel", "HP", {-125, 28, 0}, {70, 30}, 22, TextAnchor::MiddleLeft, kGold);
    ui->UiHP = Label(card, "UiHP", "0", {40, 28, 0}, {120, 34}, 28, TextAnchor::MiddleRight, kWhite);
    ui->UiMAXHP = Label(card, "UiMAXHP", "/0", {135, 26, 0}, {70, 30}, 20, TextAnchor::MiddleLeft, kWhite);
    ui->UiHPSLIDER = Bar(card, "UiHPSLIDER", {0, 6, 0}, {310, 12}, kGold);
    Label(card, "SPLabel", "SP", {-125, -24, 0}, {70, 30}, 22, TextAnchor::MiddleLeft, Palette::COLROR_BLUE);
    ui->UiSP = Label(card, "UiSP", "0", {40, -24, 0}, {120, 34}, 28, TextAnchor::MiddleRight, kWhite);
    ui->UiMAXSP = Label(card, "UiMAXSP", "/0", {135, -26, 0}, {70, 30}, 20, TextAnchor::MiddleLeft, kWhite);
    ui->UiSPSLIDER = Bar(card, "UiSPSLIDER", {0, -46, 0}, {310, 12}, Palette::COLROR_BLUE);

    // The five action-point marks, each a frame with its lit image.
    auto area = Box(card, "UiSELECT", {-80, -86, 0}, {160, 34});
    area.Add<CanvasGroup>();
    ui->UiSELECT = area.object();
    Ref<GameObject>* marks[] = {&ui->S1, &ui->S2, &ui->S3, &ui->S4, &ui->S5};
    Ref<GameObject>* lit[] = {&ui->S1fx, &ui->S2fx, &ui->S3fx, &ui->S4fx, &ui->S5fx};
    Ref<GameObject>* added[] = {&ui->SADD1fx, &ui->SADD2fx, &ui->SADD3fx, &ui->SADD4fx, &ui->SADD5fx};
    for (int i = 0; i < 5; ++i) {
        auto mark = Box(area, "S" + std::to_string(i + 1), {-60.0f + 30.0f * static_cast<float>(i), 0, 0}, {24, 24});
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

    auto storage = Box(card, "UiSTORAGE", {62, -86, 0}, {96, 36});
    storage.Add<Image>()->color = kShade;
    storage.Add<Button>();
    ui->UiSTORAGE = storage.object();
    auto icon = Box(storage, "ITEM_ICON", {-30, 0, 0}, {36, 30});
    icon.Add<CanvasGroup>();
    ui->ITEM_ICON = icon.object();
    ui->ITEM_LABEL = Label(icon, "ITEM_LABEL", "ITEM", {0, 0, 0}, {44, 30}, 16, TextAnchor::MiddleCenter, kGold);
    ui->UiSTORAGECOUNT = Label(storage, "ITEM_TEXT", "-", {20, 0, 0}, {56, 30}, 20, TextAnchor::MiddleCenter, kWhite);
    ui->ITEM_TEXT = ui->UiSTORAGECOUNT;

    auto abi = Box(card, "UiABI", {138, -86, 0}, {52, 36});
    abi.Add<Image>()->color = kShade;
    abi.Add<Button>()->onClick.AddListener([ui] {
        if (ui) ui->TouchAbi();
    });
    ui->UiABI = abi.object();
    ui->ABI_LABEL = Label(abi, "ABI_LABEL", "ABI", {0, 0, 0}, {52, 30}, 18, TextAnchor::MiddleCenter, kGold);
    ui->ABI_TEXT = ui->ABI_LABEL;
    // The guide's marker on the ability button: a frame around it that lets taps through.
    auto focus = Box(card, "UiABIFOCUS", {138, -86, 0}, {64, 48}).Active(false);
    auto frame = focus.Add<Image>();
    frame->color = Palette::COLROR_BLUE;
    frame->raycastTarget = false;
    focus.object()->transform()->SetSiblingIndex(abi.object()->transform()->GetSiblingIndex());
    ui->UiABIFOCUS = focus.object();

    // The deck strip: the deck widget with the pile counter over it, and the incoming bad-status count.
    ui->UiDECK = MakeDeckManager(card.transform());
    ui->UiDECK->transform()->localPosition = {0, -124, 0};
    ObjectBuilder deckStrip(ui->UiDECK);
    ui->UiINFO = Label(deckStrip, "UiINFO", "x00", {-60, 0, 0}, {110, 28}, 24, TextAnchor::MiddleCenter, kWhite);
    ui->UiReciveAddData = Label(deckStrip, "UiReciveAddData", "", {40, 0, 0}, {80, 28}, 20, TextAnchor::MiddleCenter,
                                Palette::COLROR_ALERT);
    // The soul drive's clock on the level's row, and its tag on the card's top edge.
    ui->UiSDCOUNTDOWN =
        Label(card, "UiSDCOUNTDOWN", "", {98, 66, 0}, {120, 36}, 28, TextAnchor::MiddleRight, kGold)->gameObject();
    ui->UiSDCOUNTDOWN->SetActive(false);
    auto driveTag = Box(card, "UiSOULDRIVETEXT", {60, 152, 0}, {180, 30});
    driveTag.Add<Image>()->color = Palette::COLROR_ALERT;
    Label(driveTag, "Text", "SOUL DRIVE", {0, 0, 0}, {176, 28}, 20, TextAnchor::MiddleCenter, kWhite);
    ui->UiSOULDRIVETEXT = driveTag.object();
    ui->UiSOULDRIVETEXT->SetActive(false);

    // The reload prompt stands beside the hand's row, right of its last slot: the cards below stack 170 apart,
    // so the next member's plate and hand cover this card's lower part. A tap on it is a tap on the deck.
    auto reload = Box(card, "TOUCHRELOADFX", {390, 0, 0}, {260, 34});
    reload.Add<Image>()->color = Palette::COLROR_ALERT;
    reload.Add<CanvasGroup>();
    Ref<DeckManager> deck = ui->UiDECK->GetComponent<DeckManager>();
    reload.Add<Button>()->onClick.AddListener([deck] {
        if (deck) deck->TouchDeck();
    });
    Label(reload, "Text", "TAP TO RELOAD", {0, 0, 0}, {260, 34}, 22, TextAnchor::MiddleCenter, kWhite);
    ui->TOUCHRELOADFX = reload.object();

    auto buffs = Box(card, "UiBUFFDEBUFFPANEL", {0, 290, 0}, {320, 280});
    buffs.Add<Image>()->color = kPlate;
    ui->UiBUFFDEBUFFPANEL = buffs.object();
    ui->UiBUFFDEBUFFPANEL_TEXT =
        Label(buffs, "UiBUFFDEBUFFPANEL_TEXT", "", {0, 0, 0}, {290, 260}, 24, TextAnchor::MiddleCenter, kWhite);

    auto tapToUse = Box(card, "UITAPTOUSE", {0, 0, 0}, {340, 290}).Active(false);
    tapToUse.Add<Image>()->color = Palette::COLROR_WWY;
    ui->UITAPTOUSE = tapToUse.object();
    ui->UITAPTOUSE_TOUCHPANEL = Box(card, "UITAPTOUSE_TOUCHPANEL", {0, 0, 0}, {340, 290}).Active(false).object();
    card.Active(true);
    return card.object();
}
