/*
 * Builds battle UI object trees in code and stores references to the parts in the components that
 * drive them. There are two routes: AddBattleWidgets hangs the wave and enemy panels directly on a
 * canvas and fills in the director's fields, while MakeCutin and MakeTurnBanner each build a
 * free-standing object that is registered under a template name. Box and Label carry the shared
 * layout work, so sizes and positions stay as plain numbers beside each part. Counters and names
 * are created with empty text, and both panels start at alpha 0, so nothing shows until other code
 * fills them and fades them in.
 */
#include "battle/BattleWidgetTemplates.h"

#include "battle/BattleManager.h"
#include "battle/Blinker.h"
#include "battle/BreakManager.h"
#include "battle/CutinManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/TurnManager.h"
#include "battle/WRIIconManager.h"
#include "battle/WaveInfoManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {

// Returns the builder of the new child, not of the parent, so whatever is added to the result
// lands on the child.
ObjectBuilder Box(ObjectBuilder& parent, const char* name, Vector3 at, Vector2 size) {
    auto b = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(b, size);
    return b;
}

// Every text here goes through this. The font size comes after the box size, while UiKit::AddLabel
// wants it before the position, so take care when moving a call from one to the other. Raycasts
// are off so that a label does not catch taps meant for something beneath it.
Ref<Text> Label(ObjectBuilder& parent, const char* name, const char* text, Vector3 at, Vector2 size, int font,
                Color color, TextAnchor align = TextAnchor::MiddleCenter) {
    Ref<Text> t = UiKit::AddLabel(parent, name, text, font, at, size);
    t->color = color;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

// A weakness icon: its element's initial on a plate, with the mark over it. Letters of 29 units are 14 px at
// phone size; the mark keeps its own size (28) and its holder is drawn a little larger to reach them.
constexpr Vector2 kWeakIcon{74, 52};
constexpr float kMarkScale = 1.05f;
Ref<WRIIconManager> WeakIcon(ObjectBuilder& parent, const char* name, const char* letter, Vector3 at) {
    auto b = Box(parent, name, at, kWeakIcon);
    auto plate = b.Add<Image>();
    plate->color = Color(1, 1, 1, 0.5f);
    plate->raycastTarget = false;
    Ref<Text> initial = Label(b, "Letter", "", {0, 0, 0}, kWeakIcon, 29, Palette::COLROR_DB);  // the icon's word
    // Room for the mark's whole line at its size, so it is not cut, above the plate.
    auto mark = Label(b, "VolumeIcon", "", {0, kWeakIcon.y / 2 + 22, 0}, {40, 38}, 28, Color(0.9f, 0.7f, 0, 1));
    mark->transform()->localScale = {kMarkScale, kMarkScale, 1};
    // The label above was made empty and the word itself goes into letterWord. ShowLetter
    // therefore comes last, once both the Letter object and its word are in place.
    auto wri = b.Add<WRIIconManager>();
    wri->VolumeIcon = Ref<GameObject>(mark->gameObject());
    wri->Letter = Ref<GameObject>(initial->gameObject());
    wri->letterWord = letter;
    wri->ShowLetter();
    return wri;
}

// Two components share this panel: EnemyInfoManager for the texts and icons, BreakManager for the
// gauge. The percentage label belongs to both, as BREAKDATA in one and UiBREAK in the other, so a
// change to it by either is seen by both.
void AddEnemyInfo(ObjectBuilder& canvas, const Ref<BattleManager>& bm) {
    auto panel = Box(canvas, "Info", {0, -60, 0}, {1040, 150});  // over the stage floor, above the party cards
    panel.Add<CanvasGroup>()->alpha = 0;                         // the set-up shows it
    auto back = panel.Add<Image>();
    back->color = Color(0, 0, 0, 0.55f);
    back->raycastTarget = false;
    auto info = panel.Add<EnemyInfoManager>();
    auto gauge = panel.Add<BreakManager>();
    // The top row: level, name and the break gauge with its percentage; the weakness icons under it, their
    // marks between the two.
    constexpr float kTop = 50, kIcons = -44;
    info->LV = Label(panel, "LV", "", {-484, kTop, 0}, {48, 40}, 29, Palette::COLROR_Y);
    info->LvData = Label(panel, "LvData", "", {-426, kTop, 0}, {60, 40}, 30, Color::white(), TextAnchor::MiddleLeft);
    info->NameData =
        Label(panel, "NameData", "", {-164, kTop, 0}, {450, 44}, 32, Color::white(), TextAnchor::MiddleLeft);
    // Long names shrink to stay inside the 450-unit box, from 32 down to 29 at the smallest; the
    // size passed to Label is thus only the upper limit.
    info->NameData->resizeTextForBestFit = true;
    info->NameData->resizeTextMinSize = 29;
    info->NameData->resizeTextMaxSize = 32;

    // The member pointer ties each table row to the EnemyInfoManager field its icon is stored in,
    // so a new icon needs one row here and one field there.
    struct Icon {
        const char* name;
        const char* letter;
        Ref<WRIIconManager> EnemyInfoManager::*field;
    };
    const Icon icons[] = {
        {"SLASH", "斬", &EnemyInfoManager::SLASH},     {"STRIKE", "打", &EnemyInfoManager::STRIKE},
        {"THRUST", "突", &EnemyInfoManager::THRUST},   {"SHOT", "射", &EnemyInfoManager::SHOT},
        {"FLAME", "火", &EnemyInfoManager::FLAME},     {"FREEZ", "氷", &EnemyInfoManager::FREEZ},
        {"THUNDER", "雷", &EnemyInfoManager::THUNDER}, {"STORM", "風", &EnemyInfoManager::STORM},
        {"GRAND", "土", &EnemyInfoManager::GRAND},     {"LUMINUS", "光", &EnemyInfoManager::LUMINUS},
        {"DARK", "闇", &EnemyInfoManager::DARK},       {"HEAL", "癒", &EnemyInfoManager::HEAL},
    };
    // This is the first icon's centre. Each step is 74 + 6 = 80, and 74 + 26 = 100 after SHOT, so
    // SHOT sits at -236, FLAME at -136 and HEAL at 424. HEAL's right edge is then 424 + 37 = 461,
    // inside the panel's half width of 520; one more icon at 504 would reach 541 and stick out.
    float x = -476;
    for (const Icon& i : icons) {
        (*info).*i.field = WeakIcon(panel, i.name, i.letter, {x, kIcons, 0});
        x += kWeakIcon.x + (i.field == &EnemyInfoManager::SHOT ? 26 : 6);  // a gap between attack kinds and elements
    }

    Label(panel, "BREAK", "BREAK", {124, kTop, 0}, {110, 40}, 29, Palette::COLROR_Y);
    auto bar = Box(panel, "UiBREAKSLIDER", {298, kTop, 0}, {220, 16});
    bar.Add<Image>()->color = Color(0.2f, 0.2f, 0.2f, 0.9f);
    auto fill = bar.Child<RectTransform>("UiFill");
    UiKit::Stretch(fill);
    gauge->UiFill = fill.Add<Image>();
    gauge->UiFill->color = Color(0.925f, 0.7f, 0, 1);
    // Both blinkers, this one on the fill and the later one on the percentage, get their target
    // first and are then disabled, so the gauge stays steady until something enables them.
    auto fillBlink = fill.Add<Blinker>();
    fillBlink->thisObjType = Blinker::ObjType::IMAGE;
    fillBlink->image = gauge->UiFill;
    fillBlink->SetEnabled(false);
    auto slider = bar.Add<Slider>();
    // The slider drives the same rectangle that carries the UiFill image, so its value decides how
    // much of the bar is coloured. It is a display only, hence not interactable.
    slider->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    slider->interactable = false;
    slider->SetWholeNumbers(true);
    gauge->UiBREAKSLIDER = slider;
    gauge->UiBG = bar.object();
    info->BREAKDATA =
        Label(panel, "BREAKDATA", "0%", {464, kTop, 0}, {100, 40}, 30, Palette::COLROR_Y, TextAnchor::MiddleRight);
    auto textBlink = info->BREAKDATA->gameObject()->AddComponent<Blinker>();
    textBlink->text = info->BREAKDATA;
    textBlink->SetEnabled(false);
    gauge->UiBREAK = info->BREAKDATA;
    bm->Info = panel.object();
}

// Three CanvasGroups start at 0: the panel's own, the plate's and the texts'. The plate and the
// texts are siblings, so each can be faded without the other. The turn row is in neither of them
// and has only the panel's group above it.
void AddWaveInfo(ObjectBuilder& canvas, const Ref<BattleManager>& bm) {
    auto panel = Box(canvas, "WaveInfo", {-1.4f, 460, 0}, {220, 60});
    panel.Add<CanvasGroup>()->alpha = 0;  // the set-up shows it
    auto wave = panel.Add<WaveInfoManager>();
    // The counters keep to the stage's left half: the party stands on the right, and its barks' balloons
    // rise over their heads for as long as the counters show.
    constexpr float kLeft = -250;
    auto bg = Box(panel, "BG", {kLeft, 0, 0}, {220, 60});
    bg.Add<Image>()->color = Color(0, 0, 0, 0.6f);
    bg.Add<CanvasGroup>()->alpha = 0;
    wave->BG = bg.object();
    auto texts = Box(panel, "TextPanel", {kLeft, 0, 0}, {220, 60});
    texts.Add<CanvasGroup>()->alpha = 0;
    wave->TextPanel = texts.object();
    Label(texts, "WAVE", "WAVE", {-50, 0, 0}, {100, 50}, 30, Palette::COLROR_Y);
    wave->Wave = Label(texts, "Wave", "", {22, 0, 0}, {40, 50}, 30, Color::white());
    Label(texts, "Slash", "/", {50, 0, 0}, {20, 50}, 30, Color::white());
    wave->WaveAll = Label(texts, "WaveAll", "", {78, 0, 0}, {40, 50}, 30, Color::white());
    // The turn counters over it: this wave's turn and the battle's, a row wider than the wave's for their words.
    auto turns = Box(panel, "TurnInfo", {kLeft, 52, 0}, {380, 40});
    Ref<Image> plate = turns.Add<Image>();
    plate->color = Color(0, 0, 0, 0.6f);
    plate->raycastTarget = false;
    const std::string turn = LongLived::Word("TURN"), total = LongLived::Word("TOTAL");
    // The four boxes fill the 380-unit row without overlapping: TURN spans -188 to -72, its number
    // -70 to -22, TOTAL -20 to 108 and its number 118 to 182. Widening one means moving its
    // neighbours, and the row ends at 190.
    Label(turns, "TURN", turn.c_str(), {-130, 0, 0}, {116, 36}, 29, Palette::COLROR_Y);
    Label(turns, "TOTAL", total.c_str(), {44, 0, 0}, {128, 36}, 29, Palette::COLROR_Y);
    // The turn numbers go to the director itself, unlike the wave numbers above, which belong to
    // WaveInfoManager.
    bm->WaveinfoTurn = Label(turns, "WaveinfoTurn", "", {-46, 0, 0}, {48, 36}, 29, Color::white());
    bm->WaveinfoTotalTurn = Label(turns, "WaveinfoTotalTurn", "", {150, 0, 0}, {64, 36}, 29, Color::white());
    bm->WaveInfo = panel.object();
}

}  // namespace

// Only the makers are registered here; an object is built when a template is instantiated by its
// name. The names are shared constants, so the registration and the users cannot drift apart.
void RegisterBattleWidgetTemplates() {
    Templates::Register(kCutinTemplate, MakeCutin);
    Templates::Register(kTurnBannerTemplate, MakeTurnBanner);
}

void AddBattleWidgets(ObjectBuilder& canvas, Ref<BattleManager> bm) {
    AddWaveInfo(canvas, bm);
    AddEnemyInfo(canvas, bm);
    // The director gets a template name, not an object, so no cut-in exists on the canvas yet.
    bm->CUTIN = kCutinTemplate;
}

Ref<GameObject> MakeCutin() {
    auto b = ObjectBuilder::With<RectTransform>("Cutin");
    UiKit::SetSize(b, {1080, 360});
    auto back = b.Add<Image>();
    back->color = Color(0.094f, 0.072f, 0, 0.85f);
    back->raycastTarget = false;
    auto cutin = b.Add<CutinManager>();
    auto face = Box(b, "FACE", {300, 0, 0}, {320, 320});
    auto faceImage = face.Add<Image>();
    faceImage->preserveAspect = true;
    faceImage->raycastTarget = false;
    cutin->FACE = face.object();
    cutin->SDTEXT = Label(b, "SDTEXT", "SOUL DRIVE", {400, 150, 0}, {600, 70}, 54, Palette::COLROR_Y)->gameObject();
    // A single burst of 40 particles: the steady rate is 0, it does not loop and it does not start
    // by itself, so it needs a Play for each showing. At speed 500 and a lifetime of 0.6 a
    // particle travels about 300 units.
    auto fx = b.Child("FX").Add<ParticleSystem>();
    fx->main.loop = false;
    fx->main.playOnAwake = false;
    fx->main.startLifetime = 0.6f;
    fx->main.startSpeed = 500;
    fx->main.startSize = 16;
    fx->main.startColor = Color(1, 0.85f, 0.3f, 0.9f);
    fx->emission.rateOverTime = 0;
    fx->emission.bursts = {ParticleBurst{0, 40}};
    fx->shape.radius = 120;
    fx->shape.angle = 180;
    cutin->FX = fx;
    return b.object();
}

Ref<GameObject> MakeTurnBanner() {
    // The banner starts far to the right: centred on x 2000 and 1080 wide, its left edge is at
    // 1460. It has to be moved before it can be seen in the middle of the screen.
    auto b = ObjectBuilder::With<RectTransform>("TurnBanner").At({2000, 280, 0});
    UiKit::SetSize(b, {1080, 120});
    auto back = b.Add<Image>();
    back->color = Color(0, 0, 0, 0.6f);
    back->raycastTarget = false;
    auto turn = b.Add<TurnManager>();
    turn->SDTEXT = Label(b, "SDTEXT", "", {200, 50, 0}, {600, 90}, 60, Palette::COLROR_Y);
    return b.object();
}
