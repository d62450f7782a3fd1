#include "cutscenes/CutSceneStage.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "actions/ActionManager.h"
#include "actions/HitEffectTemplates.h"
#include "battle/BattleManager.h"
#include "battle/Blinker.h"
#include "battle/EnemyManager.h"
#include "battle/OverrideSprite.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "cutscenes/CreditManager.h"
#include "cutscenes/CutInfoManager.h"
#include "cutscenes/FukidashiManager.h"
#include "cutscenes/RainCurtain.h"
#include "cutscenes/rules/BalloonShape.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

namespace {

const Color kPlate(0.08f, 0.09f, 0.14f, 0.92f);  // balloon fill under white text
// The message window spans the lower half, where the party's cards stand in a battle.
constexpr Vector3 kMessageWindowAt{0, -440, 0};
constexpr Vector2 kMessageWindowSize{1060, 608};

Ref<Text> Label(ObjectBuilder& parent, std::string name, int size, Vector3 at, Vector2 box,
                TextAnchor align = TextAnchor::MiddleCenter) {
    Ref<Text> t = UiKit::AddLabel(parent, std::move(name), "", size, at, box);
    t->alignment = align;
    return t;
}

std::shared_ptr<const AnimatorController> CutController() { return AnimatorController::Load("CutChara"); }

// A stage figure: a named placeholder until its skin is set, its animator, its battle state and its action
// runner (a cut figure's runner ignores action events; its base height places the figure's shadow). Its
// rectangle is what its shadow and an enemy's size class measure.
Ref<GameObject> Figure(const char* name, Vector2 size) {
    auto root = ObjectBuilder::With<RectTransform>(name);
    RectTransform::Of(root.object().get())->SetSize(size);
    auto sr = root.Add<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder(name, size);
    root.Add<Animator>()->SetController(CutController());
    root.Add<Status>();
    root.Add<OverrideSprite>();  // the skin SetAnimation gives it
    // A figure may stage a battle's hits, so its runner holds the same effects and sounds as a battle actor's.
    WireHitPresentation(*root.Add<ActionManager>());
    return root.object();
}

Ref<GameObject> Particles(const char* name, Color color, float rate, bool loop) {
    ObjectBuilder root(name);
    auto ps = root.Add<ParticleSystem>();
    ps->main.loop = loop;
    ps->main.playOnAwake = false;
    ps->main.startColor = color;
    ps->main.startLifetime = 1.5f;
    ps->main.startSpeed = 120;
    ps->main.startSize = 14;
    ps->emission.rateOverTime = rate;
    ps->shape.radius = 60;
    ps->shape.angle = 180;
    return root.object();
}

// Rain over the whole stage, falling along `heading` while its effect plays (the steps play and stop it).
Ref<GameObject> Rain(const char* name, float heading, int streaks) {
    ObjectBuilder root(name);
    auto ps = root.Add<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->emission.rateOverTime = 0;  // the curtain draws the rain
    auto curtain = root.Add<RainCurtain>();
    curtain->heading = heading;
    curtain->Build(streaks);
    return root.object();
}

// A balloon outline drawn once into a small picture, `ink` where the outline covers it (four samples a pixel
// for a smooth edge), clear elsewhere; the balloon's images stretch it to their size.
std::shared_ptr<Sprite> OutlinePicture(BalloonOutline outline, Color ink, const char* name) {
    constexpr int kW = 240, kH = 96;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return Sprite::Placeholder("", {kW, kH});
    auto* px = static_cast<Uint32*>(s->pixels);
    const auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255); };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            int covered = 0;
            for (float sy : {0.25f, 0.75f})
                for (float sx : {0.25f, 0.75f})
                    covered += InsideOutline(outline, (x + sx) / kW * 2 - 1, 1 - (y + sy) / kH * 2) ? 1 : 0;
            px[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, channel(ink.r), channel(ink.g), channel(ink.b), channel(ink.a * covered / 4));
        }
    return Sprite::FromTexture(Texture::FromSurface(name, s), name);
}

// The message window's pictures, drawn once at a quarter of the window's size: white, so each look's tint is
// its colour. A frame only, a plate only, or a plate with its frame.
std::shared_ptr<Sprite> WindowPicture(const char* name, Uint8 plate, bool frame) {
    constexpr int kW = 265, kH = 115;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return Sprite::Placeholder("", {kW, kH});
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, plate));
    if (frame) {
        const SDL_Rect edges[4] = {{0, 0, kW, 1}, {0, kH - 1, kW, 1}, {0, 0, 1, kH}, {kW - 1, 0, 1, kH}};
        SDL_FillRects(s, edges, 4, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    }
    return Sprite::FromTexture(Texture::FromSurface(name, s), name);
}

// The outline and fill pictures of each sized kind that has its own pair (the extra-long round, spiky and
// thought kinds keep the template's).
void AuthorSpritePairs(FukidashiManager& fm) {
    struct Look {
        BalloonOutline outline;
        Color ink;
        const char *line, *fill;
    };
    static const std::map<BalloonOutline, std::pair<std::shared_ptr<Sprite>, std::shared_ptr<Sprite>>> kPictures = [] {
        const Look looks[] = {
            {BalloonOutline::Plain, Color(1, 1, 1, 1), "Fukidashi_plain", "FukidashiBASE_plain"},
            {BalloonOutline::Round, Color(0.6f, 0.85f, 1, 1), "Fukidashi_round", "FukidashiBASE_round"},
            {BalloonOutline::Spiky, Color(1, 0.45f, 0.2f, 1), "Fukidashi_toge", "FukidashiBASE_toge"},
            {BalloonOutline::Wavy, Color(1, 1, 1, 1), "Fukidashi_telck", "FukidashiBASE_telck"},
            {BalloonOutline::Cloud, Color(0.8f, 0.7f, 1, 1), "Fukidashi_mind", "FukidashiBASE_mind"},
        };
        std::map<BalloonOutline, std::pair<std::shared_ptr<Sprite>, std::shared_ptr<Sprite>>> made;
        for (const Look& l : looks)
            made[l.outline] = {OutlinePicture(l.outline, l.ink, l.line),
                               OutlinePicture(l.outline, Color(1, 1, 1, 1), l.fill)};
        return made;
    }();
    using K = CUT::ETALKFUKIDASHITYPE;
    for (K k : {K::S, K::M, K::L, K::X, K::S_R, K::M_R, K::L_R, K::S_TOGE, K::M_TOGE, K::L_TOGE, K::S_TELCK, K::M_TELCK,
                K::L_TELCK, K::X_TELCK, K::S_MIND, K::M_MIND, K::L_MIND}) {
        const auto& pair = kPictures.at(*OutlineOf(k));
        fm.Fukidashi[k] = pair.first;
        fm.FukidashiBASE[k] = pair.second;
    }
}

Ref<GameObject> Balloon() {
    auto root = ObjectBuilder::With<RectTransform>("Fukidashi");
    UiKit::SetSize(root, {460, 170});
    Ref<::Canvas> canvas = root.Add<::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 90;
    // A balloon only shows words: taps go through it, to the cut's tap area or, for a bark, to the enemy under it.
    root.Add<CanvasGroup>()->blocksRaycasts = false;
    auto fm = root.Add<FukidashiManager>();
    fm->Canvas = canvas;
    // Until the balloon art exists the outline is a plain frame drawn behind the fill, a little larger.
    auto line = root.Child<RectTransform>("LINE");
    UiKit::Stretch(line);
    RectTransform::Of(line.object().get())->SetSizeDelta({14, 14});
    fm->LINE = line.Add<Image>();
    fm->LINE->color = Color(0.85f, 0.85f, 0.9f, 1);
    auto fill = root.Child<RectTransform>("BASE");
    UiKit::SetSize(fill, {460, 170});
    fm->BASE = fill.Add<Image>();
    fm->BASE->color = kPlate;
    AuthorSpritePairs(*fm);
    fm->INFO = Sprite::Placeholder("INFO"), fm->WEAPON = Sprite::Placeholder("WEAPON");
    fm->ARMMOR = Sprite::Placeholder("ARMMOR"), fm->ACCE = Sprite::Placeholder("ACCE");
    fm->ITEM = Sprite::Placeholder("ITEM"), fm->HEAL = Sprite::Placeholder("HEAL");
    fm->SHOP = Sprite::Placeholder("SHOP"), fm->ARTS = Sprite::Placeholder("ARTS");
    fm->MISSION = Sprite::Placeholder("MISSION");
    fm->UiNAME = Label(root, "Name", 30, {0, 55, 0}, {420, 40}, TextAnchor::MiddleLeft);
    fm->UiNAME->color = Palette::COLROR_Y;
    fm->Message = Label(root, "Message", 34, {0, -15, 0}, {400, 100}, TextAnchor::MiddleLeft);
    fm->Message->color = fm->FontColor;
    // Long lines and long-worded languages shrink to stay inside the plate.
    fm->Message->resizeTextForBestFit = true;
    fm->Message->resizeTextMinSize = 16;
    fm->Message->resizeTextMaxSize = 34;
    auto next = root.Child<RectTransform>("NEXT").At({150, -65, 0});  // inside the plate after any kind's shift
    UiKit::SetSize(next, {24, 24});
    fm->NEXT = next.Add<Image>();
    fm->NEXT->color = Color(1, 1, 1, 1);
    fm->PANELNEXT = next.object();
    // Markers blink their icon; plain balloons don't.
    auto blink = root.Add<Blinker>();
    blink->thisObjType = Blinker::ObjType::IMAGE;
    blink->image = fm->LINE;
    blink->SetEnabled(false);
    return root.object();
}

}  // namespace

void RegisterCutSceneTemplates() {
    Templates::Register("CutChara", [] { return Figure("CutChara", {150, 200}); });
    Templates::Register("CutEnemy", [] {
        Ref<GameObject> enemy = Figure("CutEnemy", {150, 150});  // as a battle actor, widened by its class
        enemy->AddComponent<EnemyManager>();  // its idle breathing; a cut leaves it where it is placed
        return enemy;
    });
    Templates::Register("CutProp", [] {
        ObjectBuilder root("CutProp");
        root.Add<SpriteRenderer>()->sprite = Sprite::Placeholder("CutProp", {160, 160});
        return root.object();
    });
    Templates::Register("CutFX", [] { return Particles("CutFX", Color(0.6f, 0.85f, 1, 0.8f), 30, true); });
    // A figure's drop shadow: it follows its figure on the stage, sized by it (a prop's by the step).
    Templates::Register("CutShadow", [] {
        auto root = ObjectBuilder::With<RectTransform>("CutShadow");
        RectTransform::Of(root.object().get())->SetSize({100, 75});
        auto sr = root.Add<SpriteRenderer>();
        sr->sprite = Sprite::Placeholder("", {1, 1});
        sr->size = {1, 1};  // a unit drawn at its scale, which its size class sets
        sr->color = Color(0, 0, 0, 0.7f);
        sr->sortingOrder = 0;
        root.Add<ShadowManager>();
        return root.object();
    });
    Templates::Register("CutSoul", [] {
        ObjectBuilder root("CutSoul");
        auto sr = root.Add<SpriteRenderer>();
        sr->sprite = Sprite::Placeholder("soul", {40, 40});
        sr->color = Color(0.5f, 0.9f, 1, 1);
        return root.object();
    });
    Templates::Register("CutBikeDash",
                        [] { return Particles("CutBikeDash", Color(0.7f, 0.7f, 0.7f, 0.6f), 20, true); });
    Templates::Register("Fukidashi", Balloon);
    Templates::Register("Credit", MakeCreditCaption);
    RegisterItemUseEffects();
}

std::shared_ptr<Sprite> MessageWindowSprite(const char* name) {
    static const std::map<std::string, std::shared_ptr<Sprite>, std::less<>> kPictures = {
        {"BattleWindow", WindowPicture("BattleWindow", 0, true)},
        {"BattleWindowBase", WindowPicture("BattleWindowBase", 190, false)},
        {"CutWindow", WindowPicture("CutWindow", 215, true)},
        {"MobileBattleWindow", WindowPicture("MobileBattleWindow", 0, true)},
        {"MobileBattleWindowBase", WindowPicture("MobileBattleWindowBase", 150, false)},
    };
    auto it = kPictures.find(std::string_view(name));
    return it != kPictures.end() ? it->second : Sprite::Placeholder(name);
}

void MakeCutSceneStage(Ref<BattleManager> bm) {
    Transform* director = bm->transform();
    if (!bm->audioSource) bm->audioSource = bm->GetComponent<AudioSource>();
    if (!bm->audioSource) bm->audioSource = bm->gameObject()->AddComponent<AudioSource>();
    bm->CUTTALKSE = AudioClip::Load("SE/cuttalk");

    // Cut figures show only inside the stage's mask.
    auto mask = ObjectBuilder("StageMask", director);
    mask.Add<SpriteMask>()->size = {1100, 2000};

    // No area light of its own: a light's glow over the whole stage costs a third of a software frame; a
    // director that wants one sets AREALIGHT.

    bm->RAINFX = Rain("RAINFX", -95, 60);
    bm->RAINMOBILEFX = Rain("RAINMOBILEFX", -60, 80);  // blown back past the running bike
    Ref<GameObject>* layers[6] = {&bm->EnviromentFX_SMOKE,        &bm->EnviromentFX_SMOKE_DARKBLUE,
                                  &bm->EnviromentFX_SMOKE_SNOW,   &bm->EnviromentFX_SMOKE_FLAME,
                                  &bm->EnviromentFX_SMOKE_PARPLE, &bm->EnviromentFX_SMOKE_VOLT};
    const Color smoke[6] = {{0.8f, 0.8f, 0.8f, 0.4f}, {0.2f, 0.25f, 0.6f, 0.4f}, {1, 1, 1, 0.6f},
                            {1, 0.45f, 0.1f, 0.4f},   {0.6f, 0.2f, 0.8f, 0.4f},  {0.9f, 0.9f, 0.2f, 0.4f}};
    const char* names[6] = {"EnviromentFX_SMOKE",       "EnviromentFX_SMOKE_DARKBLUE", "EnviromentFX_SMOKE_SNOW",
                            "EnviromentFX_SMOKE_FLAME", "EnviromentFX_SMOKE_PARPLE",   "EnviromentFX_SMOKE_VOLT"};
    for (int i = 0; i < 6; ++i) *layers[i] = Particles(names[i], smoke[i], 12, true);
    for (Ref<GameObject> fx : {bm->RAINFX, bm->RAINMOBILEFX, bm->EnviromentFX_SMOKE, bm->EnviromentFX_SMOKE_DARKBLUE,
                               bm->EnviromentFX_SMOKE_SNOW, bm->EnviromentFX_SMOKE_FLAME, bm->EnviromentFX_SMOKE_PARPLE,
                               bm->EnviromentFX_SMOKE_VOLT}) {
        fx->transform()->SetParent(director, false);
        fx->transform()->localPosition = {0, 500, 0};
    }
    // The rain falls from above the stage's top edge.
    for (Ref<GameObject> rain : {bm->RAINFX, bm->RAINMOBILEFX}) rain->transform()->localPosition = {0, 1050, 0};
    for (int i = 0; i < 6; ++i) (*layers[i])->SetActive(false);

    // ---- the cut's screen parts ----
    // Over the director's battle canvas (a director without one gets a canvas of its own). The continue
    // prompt and the skip button move in over the tap area.
    Transform* screen = bm->SceneCanvas ? bm->SceneCanvas->transform() : director;
    auto ui = ObjectBuilder::With<RectTransform>("CutCanvas", screen);
    if (bm->SceneCanvas) {
        UiKit::Stretch(ui);
    } else {
        UiKit::SetSize(ui, {1100, 2000});
        Ref<::Canvas> uiCanvas = ui.Add<::Canvas>();
        uiCanvas->overrideSorting = true;
        uiCanvas->sortingOrder = 20;
    }

    // The message window, under everything else on the battle canvas: the party's cards lie on it in a
    // battle; a cut gives it its own look and its text.
    if (bm->SceneCanvas) {
        auto part = [screen](const char* name, const char* picture, Color tint) {
            auto b = ObjectBuilder::With<RectTransform>(name, screen).At(kMessageWindowAt);
            UiKit::SetSize(b, kMessageWindowSize);
            // Drawn in the party cards' own layer, before them: the battle canvas's layer lies over the cards.
            Ref<::Canvas> layer = b.Add<::Canvas>();
            layer->overrideSorting = true;
            layer->sortingOrder = 0;
            auto image = b.Add<Image>();
            image->sprite = MessageWindowSprite(picture);
            image->color = tint;
            image->raycastTarget = false;
            return b;
        };
        auto base = part("WindowBase", "BattleWindowBase", Palette::COLROR_DB);
        auto window = part("Window", "BattleWindow", Palette::COLROR_Y);
        auto text = window.Child<RectTransform>("Cuttext");
        UiKit::Stretch(text);
        text.Add<CanvasGroup>()->alpha = 0;
        Ref<Text> words =
            Label(text, "Text", 30, {0, 0, 0}, kMessageWindowSize - Vector2(60, 40), TextAnchor::UpperLeft);
        words->raycastTarget = false;
        window.transform()->SetAsFirstSibling();
        base.transform()->SetAsFirstSibling();
        bm->WindowBase = base.object();
        bm->Window = window.object();
        bm->Cuttext = text.object();
        // The chase's look: the same frame over a lighter plate, the road showing through under its controls.
        bm->MobileBattleWindow = MessageWindowSprite("MobileBattleWindow");
        bm->MobileBattleWindowBase = MessageWindowSprite("MobileBattleWindowBase");
    }

    auto tap = ui.Child<RectTransform>("UiNEXTCUT");
    UiKit::Stretch(tap);
    tap.Add<Image>()->color = Color(0, 0, 0, 0);
    Ref<BattleManager> owner = bm;
    tap.Add<Button>()->onClick.AddListener([owner] {
        if (owner) owner->TouchNextBehavior();
    });
    bm->UiNEXTCUT = tap.object();
    tap.Active(false);  // only a playing cut shows it: a battle's own taps must reach the battle

    auto title = ui.Child<RectTransform>("MainTitle").At({0, 900, 0});
    UiKit::SetSize(title, {600, 80});
    title.Add<CanvasGroup>();
    Ref<Text> titleText = Label(title, "Label", 44, {0, 0, 0}, {600, 80});
    titleText->text = "EVENT";
    titleText->color = Palette::COLROR_Y;
    bm->MainTitle = title.object();

    auto info = ui.Child<RectTransform>("CUTINFO").At({-700, 660, 0});
    UiKit::SetSize(info, {520, 140});
    info.Add<CanvasGroup>()->alpha = 0;
    info.Add<Image>()->color = Color(0, 0, 0, 0.55f);
    auto caption = info.Add<CutInfoManager>();
    caption->EP = Label(info, "EP", 30, {20, 35, 0}, {460, 44}, TextAnchor::MiddleLeft);
    caption->EP->color = Palette::COLROR_Y;
    caption->NAME = Label(info, "NAME", 44, {20, -25, 0}, {460, 60}, TextAnchor::MiddleLeft);
    caption->NAME->resizeTextForBestFit = true;  // a long event name in English still fits its plate
    caption->NAME->resizeTextMinSize = 22;
    caption->NAME->resizeTextMaxSize = 44;
    bm->CUTINFO = info.object();

    // The continue prompt and the skip button: the director's own when its copy has them.
    if (!bm->EventButton) {
        auto prompt = ui.Child<RectTransform>("EventButton").At({440, -560, 0}).Active(false);
        UiKit::SetSize(prompt, {140, 100});
        prompt.Add<Image>()->color = Color(0, 0, 0, 0.4f);
        Ref<Text> arrow = Label(prompt, "Label", 50, {0, 0, 0}, {140, 100});
        arrow->text = "▼";
        arrow->color = Palette::COLROR_Y;
        bm->EventButton = prompt.object();
    }
    if (!bm->SkipButton) {
        auto skip = ui.Child<RectTransform>("SkipButton").At({430, 900, 0}).Active(false);
        UiKit::SetSize(skip, {180, 80});
        skip.Add<Image>()->color = Color(0, 0, 0, 0.6f);
        Ref<Text> skipText = Label(skip, "Label", 38, {0, 0, 0}, {180, 80});
        skipText->text = "SKIP";
        bm->SkipButton = skip.object();
    }
    for (Ref<GameObject> button : {bm->EventButton, bm->SkipButton}) {
        if (button->transform()->parent() != ui.transform()) button->transform()->SetParent(ui.transform(), false);
        if (!button->GetComponent<Graphic>())
            button->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);  // takes taps
    }
    if (!bm->EventButton->GetComponentInChildren<Text>(true)) {
        ObjectBuilder prompt(bm->EventButton);
        prompt.At({440, -560, 0});
        Ref<Text> arrow = Label(prompt, "Label", 40, {0, 0, 0}, {140, 50});
        arrow->text = "▼";
        arrow->color = Palette::COLROR_Y;
    }
    // The prompt continues a room talk too, which runs with the rest of the screen locked.
    Ref<CanvasGroup> own = bm->EventButton->GetComponent<CanvasGroup>();
    if (!own) own = bm->EventButton->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    Ref<Button> next = bm->EventButton->GetComponent<Button>();
    if (!next) next = bm->EventButton->AddComponent<Button>();
    next->onClick.AddListener([owner] {
        if (owner) owner->TouchNextBehavior();
    });
    Ref<Button> skipTap = bm->SkipButton->GetComponent<Button>();
    if (!skipTap) skipTap = bm->SkipButton->AddComponent<Button>();
    skipTap->onClick.AddListener([owner] {
        if (owner) owner->TouchSkip();
    });

    auto cover = ui.Child<RectTransform>("CUTFADE");
    UiKit::Stretch(cover);
    auto coverGroup = cover.Add<CanvasGroup>();
    coverGroup->alpha = 0;
    coverGroup->blocksRaycasts = false;
    auto coverImage = cover.Add<Image>();
    coverImage->color = Color(0, 0, 0, 1);
    coverImage->raycastTarget = false;
    bm->CUTFADE = cover.object();
}
