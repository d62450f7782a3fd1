// The event's copy: the backdrop on its root, the director, the battle canvas with its panels, and the
// templates the director instantiates (banners, hit counter, pop-up characters, cards).
#include <string>

#include "battle/BattleActorTemplates.h"
#include "battle/BattleManager.h"
#include "battle/BattleTemplates.h"
#include "battle/BattleWidgetTemplates.h"
#include "battle/BcUiManager.h"
#include "battle/EncounterManager.h"
#include "battle/HitManager.h"
#include "battle/LoseManager.h"
#include "battle/PDamage.h"
#include "battle/TapEffect.h"
#include "battle/UtsuwaManager.h"
#include "chase/BikeUIManager.h"
#include "cutscenes/CutSceneStage.h"
#include "cutscenes/MessageManger.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/SoulAbilityButton.h"
#include "shell/Palette.h"
#include "world/BcManager.h"
#include "world/DungeonScreen.h"

namespace {
constexpr Color kPlate = Palette::COLROR_DBA;
constexpr Color kGold = Palette::COLROR_Y;
using UiKit::Stretch;

ObjectBuilder Box(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size) {
    auto b = parent.Child<RectTransform>(std::move(name)).At(at);
    UiKit::SetSize(b, size);
    return b;
}

Ref<Text> Label(ObjectBuilder& parent, std::string name, std::string text, Vector3 at, Vector2 size, int fontSize,
                Color color) {
    Ref<Text> t = UiKit::AddLabel(parent, std::move(name), std::move(text), fontSize, at, size);
    t->color = color;
    return t;
}

Ref<GameObject> MakeApUpCaption() {
    auto b = ObjectBuilder::With<RectTransform>("ApUpCaption");
    RectTransform::Of(b.object().get())->SetSize({220, 90});
    auto c = b.Add<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 90;
    b.Add<CanvasGroup>();
    auto m = b.Add<SelectAddBaseManager>();
    m->AP = Label(b, "AP", "AP UP!", {0, 22, 0}, {220, 40}, 30, kGold);
    m->DATA = Label(b, "DATA", "", {0, -18, 0}, {220, 40}, 26, Color::white());
    return b.object();
}

Ref<GameObject> BuildEventCopy();

}  // namespace

void RegisterBattleTemplates() {
    Templates::Register("MessageWindow", [] { return MakeMessageWindow("MessageWindow", true); });
    Templates::Register("MessageWindowE", [] { return MakeMessageWindow("MessageWindowE", false); });
    Templates::Register(HitManager::kTemplateName, MakeHitCounter);
    Templates::Register("DamageText", MakeDamageText);
    Templates::Register("BcUi", [] { return MakeBcUi(); });
    Templates::Register("ApUpCaption", MakeApUpCaption);
    RegisterLosePanelTemplate();
    Templates::Register(BattleManager::kObjectName, BuildEventCopy);
    BattleActorTemplates::Register();
    RegisterBattleWidgetTemplates();
}

// Built as a template so the director's creation runs once the whole copy is wired.
Ref<GameObject> MakeBattleManager(Transform* parent) {
    return Instantiate(Template(BattleManager::kObjectName), parent);
}

namespace {
Ref<GameObject> BuildEventCopy() {
    auto root = ObjectBuilder::With<RectTransform>("BattlePrefab");
    Stretch(root);
    MakeBcManager(root.object());

    // The battle canvas, over the stage; its group is the input lock.
    auto canvas = root.Child<RectTransform>("SceneCanvas");
    Stretch(canvas);
    auto c = canvas.Add<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 10;
    canvas.Add<CanvasGroup>();
    // A small burst wherever the battle is touched.
    {
        auto tap = canvas.Child<RectTransform>("TapEffect");
        auto ps = tap.Add<ParticleSystem>();
        ps->main.loop = false;
        ps->main.playOnAwake = false;
        ps->main.duration = 0.1f;
        ps->main.startLifetime = 0.25f;
        ps->main.startSize = 8;
        ps->main.startSpeed = 140;
        ps->main.startColor = Color(1, 1, 1, 0.8f);
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {{0, 8}};
        ps->shape.angle = 180;
        ps->renderer.sortingOrder = 200;
        tap.Add<TapEffect>();
    }

    auto director = root.Child("BattleManager");
    director.Add<AudioSource>();
    auto volume = director.Add<::PostProcessVolume>();
    Ref<BattleManager> bm = director.Add<BattleManager>();
    // Every event's soul limit is armed: it counts only once a soul drive has ended, for as long as the save
    // record's SOULLIMIT says.
    bm->SLflg = true;
    bm->PostProcessVolume = director.object();
    bm->SceneCanvas = canvas.object();
    bm->MessageWindow = "MessageWindow";
    bm->MessageWindowE = "MessageWindowE";
    bm->HitCounterPrefab = HitManager::kTemplateName;
    bm->DamageText = "DamageText";
    bm->BcharPrefabs = BattleActorTemplates::kActor;
    bm->BcUiPrefab = "BcUi";
    bm->BcUiEnemyPrefab = BattleActorTemplates::kEnemyCard;
    bm->BattleShadowPrefab = BattleActorTemplates::kShadow;
    bm->UTSUWASOULprefab = BattleActorTemplates::kSoulOrb;
    bm->FukidashiPrefab = BattleActorTemplates::kBalloon;
    bm->ADVSE = AudioClip::Load("SE_ADVENT");
    bm->AwakeSE = AudioClip::Load("SE_AWAKE");
    // The director's own effects and clips (the battle's entry, links, the soul, unions, refusals).
    bm->ADVprefab = "AdventFX";
    bm->AwakeStatusPrefab = "AwakeStatusFX";
    bm->LINKFXPrefab = "LinkFX";
    bm->UNIONFXPrefab = "UnionFX";
    bm->RELOADSOULFXPrefab = "ReloadSoulFX";
    bm->RELOADSOULFX_TRAILPrefab = "ReloadSoulTrailFX";
    bm->HEARTSE = AudioClip::Load("SE_HEART");
    bm->NoBS = AudioClip::Load("SE_NOBS");  // every refusal's buzz

    // The enemies' cards along the top, laid out by their container.
    auto enemies = Box(canvas, "UiENEMYDATAS", {0, 740, 0}, {1040, 100});  // below the menu's title row
    auto row = enemies.Add<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    bm->UiENEMYDATAS = enemies.object();
    bm->UiSLCOUNTDOWN = Label(canvas, "UiSLCOUNTDOWN", "", {0, 640, 0}, {300, 60}, 40, Color::white())->gameObject();
    bm->UiSLCOUNTDOWN->AddComponent<CanvasGroup>();  // the limit's flourishes fade it
    // The vessel's soul gauge, shown by the battle set-up (a cut scene has none).
    bm->CanvasUtsuwa = MakeBattleSoulGauge(canvas.transform());
    bm->CanvasUtsuwa->transform()->localPosition = {-380, 650, 0};
    bm->CanvasUtsuwa->SetActive(false);
    bm->UiINFO = Label(canvas, "UiINFO", "INFO", {440, -200, 0}, {140, 50}, 30, kGold);
    bm->UiINFO->raycastTarget = false;  // takes touches once the set-up is done
    {
        Ref<EventTrigger> held = bm->UiINFO->gameObject()->AddComponent<EventTrigger>();
        Ref<BattleManager> self = bm;
        held->AddListener(EventTriggerType::PointerDown, [self](PointerEventData&) {
            if (self) self->EnterINFO();
        });
        held->AddListener(EventTriggerType::PointerUp, [self](PointerEventData&) {
            if (self) self->LeaveINFO();
        });
    }
    AddBattleWidgets(canvas, bm);

    auto cards = canvas.Child<RectTransform>("BCUI");
    Stretch(cards);
    auto damage = canvas.Child<RectTransform>("DamageCanvas");
    Stretch(damage);
    auto dc = damage.Add<Canvas>();
    dc->overrideSorting = true;
    dc->sortingOrder = 80;
    bm->DamageCanvas = damage.object();

    // The log window and its button.
    auto log = Box(canvas, "UiLOGWINDOW", {0, 100, 0}, {960, 900});
    log.Add<Image>()->color = Color(0, 0, 0, 0.75f);
    log.Add<CanvasGroup>()->blocksRaycasts = false;  // hidden at alpha 0: the cards under it take the taps
    bm->UiLOGWINDOW = log.object();
    bm->UiLOGTEXT = Label(log, "UiLOGTEXT", "", {0, 0, 0}, {920, 860}, 26, Color::white())->gameObject();
    // Across from ESCAPE, under the main menu's OPTION (which stays up in a battle).
    auto logButton = Box(canvas, "UiLOGBUTTON", {455, 800, 0}, {140, 50});
    logButton.Add<Image>()->color = kPlate;
    Ref<Button> logTap = logButton.Add<Button>();
    Label(logButton, "Text", "LOG", {0, 0, 0}, {140, 50}, 30, kGold);
    bm->UiLOGBUTTON = logButton.object();
    Ref<BattleManager> director_ = bm;
    logTap->onClick.AddListener([director_] {
        if (director_) director_->TouchLogButton();
    });

    // A strange gate's score, shown with the result of a won gate battle: just over the result panel, drawn
    // over its dimming.
    auto score = Box(canvas, "ScoreCanvas", {0, 110, 0}, {1000, 80});
    auto scoreCanvas = score.Add<Canvas>();
    scoreCanvas->overrideSorting = true;
    scoreCanvas->sortingOrder = 185;
    bm->UiSCORE = Label(score, "UiSCORE", "SCORE", {-300, 0, 0}, {300, 70}, 44, kGold)->gameObject();
    bm->UiSCOREDATA = Label(score, "UiSCOREDATA", "0", {160, 0, 0}, {560, 76}, 60, Color::white())->gameObject();
    bm->UiSCORE->SetActive(false);
    bm->UiSCOREDATA->SetActive(false);

    // Panels and labels shown only by the operations that need them.
    struct Panel {
        const char* name;
        Ref<GameObject> BattleManager::*field;
        Vector3 at;
        const char* text;
    };
    const Panel panels[] = {
        {"UiCANCELUA", &BattleManager::UiCANCELUA, {0, -400, 0}, "CANCEL"},
        {"BCUI_BACK_A", &BattleManager::BCUI_BACK_A, {0, -760, 0}, ""},
        {"BCUI_BACK_B", &BattleManager::BCUI_BACK_B, {0, -760, 0}, ""},
        {"UiRoom_Shadow_Panel", &BattleManager::UiRoom_Shadow_Panel, {0, 0, 0}, ""},
        {"SkipButton", &BattleManager::SkipButton, {440, 880, 0}, "SKIP"},
        {"TALK_TAP_LABEL", &BattleManager::TALK_TAP_LABEL, {0, -300, 0}, "TAP"},
        {"UiDUNGEON", &BattleManager::UiDUNGEON, {0, 0, 0}, ""},
        {"UiMAPALL", &BattleManager::UiMAPALL, {0, 0, 0}, ""},
        // MAP and MISSION on the title row, either side of the title and clear of NAVI and OPTION.
        {"UiMAPALLBUTTON", &BattleManager::UiMAPALLBUTTON, {-240, 880, 0}, "MAP"},
        {"UiMISSIONBUTTON", &BattleManager::UiMISSIONBUTTON, {240, 880, 0}, "MISSION"},
        {"UiMAPALLBUTTON_DUMMYLINE", &BattleManager::UiMAPALLBUTTON_DUMMYLINE, {-240, 840, 0}, ""},
        {"EventButton", &BattleManager::EventButton, {0, 0, 0}, ""},
        {"SuperDrop", &BattleManager::SuperDrop, {-380, 760, 0}, "SUPER DROP"},
        {"NoEncountMode", &BattleManager::NoEncountMode, {-380, 720, 0}, "NO ENCOUNT"},
        {"MutekiMode", &BattleManager::MutekiMode, {-380, 680, 0}, "MUTEKI"},
        {"AllBattleMode", &BattleManager::AllBattleMode, {-380, 640, 0}, "ALL BATTLE"},
        {"NowEncount", &BattleManager::NowEncount, {-380, 600, 0}, "ENCOUNT"},
    };
    for (const Panel& p : panels) {
        auto b = Box(canvas, p.name, p.at, {200, 50});
        if (*p.text) Label(b, "Text", p.text, {0, 0, 0}, {200, 50}, 24, kGold);
        (*bm).*p.field = b.object();
    }
    // The developers' panel: its labels are its buttons, and a hidden tap area over the top edge opens it
    // (only with the shell's press mode).
    struct DebugButton {
        Ref<GameObject> BattleManager::*label;
        void (BattleManager::*touch)();
    };
    const DebugButton debugButtons[] = {
        {&BattleManager::SuperDrop, &BattleManager::TouchSuperDrop},
        {&BattleManager::NoEncountMode, &BattleManager::TouchDebugMode},
        {&BattleManager::MutekiMode, &BattleManager::TouchMutekiMode},
        {&BattleManager::AllBattleMode, &BattleManager::TouchALLEncount},
        {&BattleManager::NowEncount, &BattleManager::TouchNowEncount},
    };
    for (const DebugButton& d : debugButtons) {
        Ref<GameObject> label = (*bm).*d.label;
        label->AddComponent<Image>()->color = kPlate;
        auto touch = d.touch;
        label->AddComponent<Button>()->onClick.AddListener([director_, touch] {
            if (director_) ((*director_).*touch)();
        });
        label->SetActive(false);
    }
    auto seven = Box(canvas, "UiOPSEVEN", {0, 975, 0}, {160, 40});
    seven.Add<Image>()->color = Color(0, 0, 0, 0);
    seven.Add<Button>()->onClick.AddListener([director_] {
        if (director_) director_->TouchOPSeven();
    });
    bm->DEBUGTEXT = Label(canvas, "DEBUGTEXT", "", {380, 955, 0}, {300, 44}, 30, kGold);
    bm->DEBUGTEXT->raycastTarget = false;
    bm->UiBIKE = MakeBikeUIManager(canvas.transform());
    MakeSoulAbilityButton(bm, canvas);
    // The soul-ability button's toast, and the escape button.
    Ref<Text> toast = Label(canvas, "UiSOULABI_ER", "", {0, -480, 0}, {900, 60}, 30, Palette::COLROR_ALERT);
    toast->raycastTarget = false;
    toast->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    bm->UiSOULABI_ER = toast->gameObject();
    auto escape = Box(canvas, "UiESCAPE", {-455, 800, 0}, {140, 50});
    escape.Add<Image>()->color = kPlate;
    Ref<Button> escapeTap = escape.Add<Button>();
    Label(escape, "Text", "ESCAPE", {0, 0, 0}, {140, 50}, 30, kGold)->raycastTarget = false;
    bm->UiESCAPE = escape.object();
    escapeTap->onClick.AddListener([director_] {
        if (director_) director_->Escape();
    });

    if (auto bc = root.object()->GetComponent<BcManager>()) {
        bc->BM = director.object();
        bc->BattleManager = director.object();
    }
    MakeCutSceneStage(bm);  // the cut's tap area, caption, covers and object templates
    MakeDungeonScreen(*bm, canvas);
    bm->Encounter = MakeEncounterManager(canvas.transform());
    bm->ResulButton = MakeResultButton(canvas.transform(), bm->Encounter->GetComponent<EncounterManager>());
    bm->BuildUnionCutIn();
    (void)volume;
    return root.object();
}
}  // namespace
