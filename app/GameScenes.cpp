#include "app/GameScenes.h"

#include <utility>

#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "dialogs/TutorialInfoManager.h"
#include "engine/io/SaveFile.h"
#include "engine/loc/Localizer.h"
#include "engine/post/PostProcessLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/OldTVFilter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/CanvasScaleManager.h"
#include "shell/CatchLog.h"
#include "shell/FadeManager.h"
#include "shell/FlickeringLight.h"
#include "shell/GameManager.h"
#include "shell/LogManager.h"
#include "shell/SoulData.h"
#include "shell/SoulDataAssets.h"
#include "shell/TitleManager.h"
#include "shell/WordLookup.h"
#include "world/Background.h"
#include "world/CityManager.h"
#include "world/EventManager.h"

void GameScenes::Register(const GameData& data, std::shared_ptr<SaveFile> store) {
    SceneManager::Register(kTitleScene, BuildTitle);
    // The builder keeps its own handles: the registry outlives any one run of the game.
    SceneManager::Register(kMainScene, [data, store = std::move(store)] { BuildMain(data, store); });
    RegisterFadeTemplate();
}

namespace {
const Color kNight(0.06f, 0.05f, 0.12f, 1);
const Color kGold(0.925f, 0.7f, 0, 1);

void Stretch(const ObjectBuilder& b) {
    RectTransform* rt = RectTransform::Of(b.object().get());
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
}

void Size(const ObjectBuilder& b, Vector2 size) { RectTransform::Of(b.object().get())->SetSize(size); }

// The reference size the game canvas's own sizing picks for this screen, so every screen canvas matches it.
Vector2 ScreenReference() {
    int w = 0, h = 0;
    CanvasScaleManager::ScreenSize(w, h);
    Vector2 size = CanvasScaleManager::SizeFor(w, h);
    return {size.x, size.y - CanvasScaleManager::kHeightTrim};
}

// A root screen canvas drawn at `order`.
ObjectBuilder ScreenCanvas(std::string name, int order) {
    auto canvas = ObjectBuilder::With<RectTransform>(std::move(name));
    canvas.Add<Canvas>()->sortingOrder = order;
    canvas.Add<CanvasScaler>()->referenceResolution = ScreenReference();
    return canvas;
}

Ref<Text> Label(ObjectBuilder& parent, std::string name, std::string text, int size, Vector3 at, Vector2 box) {
    auto label = parent.Child<RectTransform>(std::move(name)).At(at);
    Size(label, box);
    auto t = label.Add<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}
}  // namespace

void GameScenes::BuildTitle() {
    auto canvas = ScreenCanvas("Canvas", 0);
    auto back = canvas.Child<RectTransform>("Background");
    Stretch(back);
    back.Add<Image>()->color = kNight;
    MakeTitleManager(canvas.transform());
}

void GameScenes::BuildMain(const GameData& data, std::shared_ptr<SaveFile> store) {
    // ---- the long-lived hubs, found by name ----
    auto items = ObjectBuilder("ItemManager").Tag("ITEM");
    Ref<SoulData> record = items.Add<SoulData>();
    record->record() = data.records->newGame;  // the scene's initial record: the new-game template
    items.Add<ItemManager>()->IOBJ = data.items;
    DontDestroyOnLoad(items.object());

    Ref<GameManager> gm = MakeGameManager(std::move(store))->GetComponent<GameManager>();
    Ref<CharaManager> hub = MakeCharaManager()->GetComponent<CharaManager>();
    Ref<MainManager> mm = GameObject::Create("MainManager")->AddComponent<MainManager>();
    Ref<GameObject> cityObject = GameObject::Create("CityManager");
    Ref<CityManager> city = cityObject->AddComponent<CityManager>();
    Ref<ButtonManager> buttons = GameObject::Create("ButtonManager")->AddComponent<ButtonManager>();
    Ref<BackManager> back = MakeBackManager()->GetComponent<BackManager>();

    // ---- the stage: camera, the town backdrop and the title light ----
    auto camera = ObjectBuilder("Main Camera").Tag("MainCamera").At({0, 0, -10});
    camera.Add<Camera>()->backgroundColor = kNight;
    camera.Add<PostProcessLayer>()->SetEnabled(false);
    camera.Add<OldTVFilter>()->SetEnabled(false);

    auto scroll = ObjectBuilder("BGSCROLL");
    scroll.Add<Background>();

    auto light = ObjectBuilder("TitleLight").At({0, 380, 0});
    auto glow = light.Add<::Light>();
    glow->color = Color(0.45f, 0.3f, 0.12f, 1);
    glow->intensity = 2;
    glow->sortingOrder = 31;  // over the title canvas
    auto flicker = light.Add<FlickeringLight>();
    flicker->_rangeMin = 520;
    flicker->_rangeMax = 680;

    // ---- the title ----
    auto title = ScreenCanvas("TitleCanvas", 30);
    title.Add<CanvasGroup>();
    auto titleBack = title.Child<RectTransform>("TitleBack");
    Stretch(titleBack);
    titleBack.Add<Image>()->color = kNight;

    auto panel = title.Child<RectTransform>("UiTitle").At({0, 380, 0});
    Size(panel, {1000, 600});
    Label(panel, "TitleText", "SOUL VESSEL", 130, {0, 40, 0}, {1000, 200})->color = kGold;

    Ref<Text> buildLabel = Label(title, "BUIDNO", "", 30, {0, -940, 0}, {1000, 60});
    buildLabel->color = Color(0.925f, 0.7f, 0, 0.3f);

    auto start = title.Child<RectTransform>("UiStartButton");
    Stretch(start);
    start.Add<Image>()->color = Color(0, 0, 0, 0);  // the whole screen takes the tap
    Ref<Button> startButton = start.Add<Button>();
    auto hint = start.Child<RectTransform>("UiTOUCHTEXT").At({0, -520, 0});
    Size(hint, {1000, 90});
    Ref<Text> prompt = Label(hint, "TitleCanvasButton", "<TAP TO START>", 56, {0, 0, 0}, {1000, 90});
    prompt->color = kGold;
    // The prompt follows the locale: the title shows it before the player picks a language.
    auto promptLoc = prompt->gameObject()->AddComponent<Localizer>();
    promptLoc->entries = WordLookup::LocalizerEntries(gm->CCHANGEs, "<TAP TO START>");
    promptLoc->fallback = "<TAP TO START>";
    promptLoc->apply = [prompt](const std::string& s) {
        if (prompt) prompt->text = s;
    };
    promptLoc->Refresh();

    // ---- the game canvas ----
    auto game = ScreenCanvas("MainCanvas", -5);
    game.Add<CanvasScaleManager>();
    game.Add<CanvasGroup>()->interactable = false;  // only play takes input here
    auto clock = game.Child<RectTransform>("UiDATETIME").At({0, 930, 0});
    Size(clock, {1100, 100});
    auto events = game.Child<RectTransform>("EventData");
    events.Add<EventManager>();
    Ref<GameObject> tutorialStep = MakeTutorialInfoManager(game.transform());
    auto buttonCanvas = game.Child<RectTransform>("CanvasButton");
    Stretch(buttonCanvas);
    Ref<Canvas> buttonCanvasComponent = buttonCanvas.Add<Canvas>();
    auto missionButton = buttonCanvas.Child<RectTransform>("UiMISSION_BUTTON").Active(false);
    auto wall = game.Child<RectTransform>("UiTOUCHWALL").Active(false);
    Stretch(wall);
    wall.Add<Image>()->color = Color(0, 0, 0, 0);

    // ---- screens over everything ----
    auto slotCanvas = ScreenCanvas("Canvas_SAVESLOT", 40);
    Ref<GameObject> slots = MakeSaveSlotManager(slotCanvas.transform());
    Ref<SaveSlotManager> slotScreen = slots->GetComponent<SaveSlotManager>();

    auto confirmCanvas = ScreenCanvas("Canvas_CONFIRM", 50);
    Ref<GameObject> confirm = MakeConfirmManager(confirmCanvas.transform());
    Ref<ConfirmManager> dialog = confirm->GetComponent<ConfirmManager>();

    auto log = ScreenCanvas("Canvas_LOG", 100);
    auto logPanel = log.Child<RectTransform>("LOG").At(LogManager::kOpenPosition);
    Size(logPanel, {1080, 1600});
    logPanel.Add<Image>()->color = Color(0, 0, 0, 0.7f);
    logPanel.Add<LogManager>();
    auto logText = logPanel.Child<RectTransform>("LogText");
    Stretch(logText);
    auto logWidget = logText.Add<Text>();
    logWidget->fontSize = 24;
    logText.Add<CatchLog>();

    // ---- wiring ----
    gm->TitleCanvas = title.object();
    gm->TitleCanvasButton = prompt;
    gm->MainCanvas = game.object();
    gm->Light = light.object();
    gm->UiSAVESLOT = slots;
    gm->UiCONFIRM = confirm;
    gm->UiTOUCHTEXT = hint.object();
    gm->UiDATETIME = clock.object();
    gm->UiTitle = panel.object();
    gm->BGSCROLL = scroll.object();
    gm->MAINCAMERA = camera.object();
    gm->ItemManager = items.object();
    gm->UiStartButton = start.object();
    gm->UiTOUCHWALL = wall.object();
    gm->CANVAS = game.object();
    gm->CANVAS_LOG = log.object();
    gm->BackManager = back->gameObject();
    gm->BUIDNO = buildLabel;

    mm->City = cityObject;
    mm->UiTUTORIAL_STEPINFO = tutorialStep;
    dialog->Save = slots;
    dialog->COBJ = hub->COBJ;
    mm->UiMISSION_BUTTON = missionButton.object();
    mm->CanvasButton = buttonCanvasComponent;
    city->EventData = events.object();

    back->GameManager = gm;
    back->Confirm = dialog;
    back->Save = slotScreen;
    back->Main = mm;
    back->Button = buttons;

    startButton->onClick.AddListener([buttons] {
        if (buttons) buttons->TouchMainBtn();
    });

    gm->StartUp();
}
