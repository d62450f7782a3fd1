/*
 * Registers the builders of the two scenes and assembles their objects. BuildTitle needs no game
 * data, so it can run before any is loaded. BuildMain creates the managers first, then the stage
 * and canvases, then fills in the references between them by hand, and starts the game manager
 * last. The scene registry holds a copy of the data handles and the store, from which "Main" is
 * built whenever it is loaded.
 */
#include "app/GameScenes.h"

#include <utility>

#include "battle/CharaManager.h"
#include "battle/records/CharaManagerSettings.h"
#include "cards/SPManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "engine/io/SaveFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/ItemManager.h"
#include "items/YenManager.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "menu/MainMenu.h"
#include "shell/BackManager.h"
#include "shell/CanvasScaleManager.h"
#include "shell/FadeManager.h"
#include "shell/FlickeringLight.h"
#include "shell/GameManager.h"
#include "shell/GameTemplates.h"
#include "shell/LogManager.h"
#include "shell/MainCamera.h"
#include "shell/MainCanvas.h"
#include "shell/Palette.h"
#include "shell/TitleCanvas.h"
#include "shell/TitleManager.h"
#include "shell/records/SoulDataAssets.h"
#include "world/Background.h"
#include "world/CityManager.h"
#include "world/DungeonScreen.h"
#include "world/TownScreen.h"

// Needs `data` filled, as the builder copies its handles here. The lambda isn't mutable, so
// BuildMain gets a copy of the held store and the builder can run again with the same one.
void GameScenes::Register(const GameData& data, std::shared_ptr<SaveFile> store) {
    SceneManager::Register(kTitleScene, BuildTitle);
    // The builder keeps its own handles: the registry outlives any one run of the game.
    SceneManager::Register(kMainScene, [data, store = std::move(store)] { BuildMain(data, store); });
    RegisterGameTemplates();
}

void GameScenes::BuildTitle() {
    auto canvas = MakeScreenCanvas("Canvas", 0);
    auto back = canvas.Child<RectTransform>("Background");
    UiKit::Stretch(back);
    back.Add<Image>()->color = Palette::Night;
    MakeTitleManager(canvas.transform());
}

// Dereferences records, charaSettings and town without a test, so `data` must come from a
// successful GameData::Read. The item settings go to the item manager as a plain pointer that
// carries no ownership.
void GameScenes::BuildMain(const GameData& data, std::shared_ptr<SaveFile> store) {
    // ---- the long-lived hubs, found by name ----
    // The save record starts as the new-game template.
    Ref<GameObject> items = MakeItemManager(data.records->newGame, data.items,
                                            std::shared_ptr<const CharaObject>(data.records, &data.records->charas),
                                            data.itemSettings.get());
    // The last use of `store`, which is empty after the move.
    Ref<GameManager> gm = MakeGameManager(std::move(store))->GetComponent<GameManager>();
    MakeCharaManager()->GetComponent<CharaManager>()->Configure(*data.charaSettings);
    Ref<MainManager> mm = MakeMainManager()->GetComponent<MainManager>();
    Ref<GameObject> cityObject = MakeCityManager();
    Ref<CityManager> city = cityObject->GetComponent<CityManager>();
    Ref<ButtonManager> buttons = MakeButtonManager()->GetComponent<ButtonManager>();
    Ref<BackManager> back = MakeBackManager()->GetComponent<BackManager>();

    // ---- the stage, the title and the screens ----
    Ref<GameObject> camera = MakeMainCamera();
    Ref<GameObject> scroll = MakeBackground("BGSCROLL");
    Ref<GameObject> light = MakeTitleLight();
    // Reads a field of the game manager, so that manager has to exist before the title canvas is
    // built.
    TitleCanvas title = MakeTitleCanvas(gm->CCHANGEs);
    MainCanvas game = MakeMainCanvas();
    // Placed under the game canvas, and so created after it.
    MakeYenManager(game.canvas->transform());
    Ref<GameObject> slots = MakeSaveSlotManager();
    Ref<GameObject> confirm = MakeConfirmManager();
    Ref<GameObject> log = MakeLogManager();

    // ---- wiring ----
    gm->TitleCanvas = title.canvas;
    gm->TitleCanvasButton = title.prompt;
    gm->UiTOUCHTEXT = title.touchText;
    gm->UiTitle = title.title;
    gm->UiStartButton = title.startButton;
    gm->BUIDNO = title.buildLabel;
    // MainCanvas and CANVAS are two references to one object; replacing the canvas means setting
    // both.
    gm->MainCanvas = game.canvas;
    gm->CANVAS = game.canvas;
    gm->UiDATETIME = game.clock;
    gm->UiTOUCHWALL = game.touchWall;
    gm->Light = light;
    gm->UiSAVESLOT = slots;
    gm->UiCONFIRM = confirm;
    gm->BGSCROLL = scroll;
    gm->MAINCAMERA = camera;
    gm->ItemManager = items;
    gm->CANVAS_LOG = log;
    // The game manager and the back manager refer to each other, so neither reference can be set
    // until both exist; the other half is `back->GameManager` below.
    gm->BackManager = back->gameObject();
    gm->SBOBJ = data.cards;

    mm->City = cityObject;
    mm->UiTUTORIAL_STEPINFO = game.tutorialStep;
    mm->UiMISSION_BUTTON = game.missionButton;
    mm->CanvasButton = game.buttonCanvas;
    city->EventData = game.events;

    Ref<ConfirmManager> dialog = confirm->GetComponent<ConfirmManager>();
    dialog->Save = slots;
    // Points at the charas inside the records while owning a share of the whole, so the dialog
    // doesn't depend on `data` staying alive. The slot screen takes the same pointer.
    dialog->COBJ = std::shared_ptr<const CharaObject>(data.records, &data.records->charas);
    Ref<SaveSlotManager> slotScreen = slots->GetComponent<SaveSlotManager>();
    slotScreen->COBJ = dialog->COBJ;
    slotScreen->IOBJ = data.items;

    back->GameManager = gm;
    back->Confirm = confirm->GetComponent<ConfirmManager>();
    back->Save = slots->GetComponent<SaveSlotManager>();
    back->Main = mm;
    back->Button = buttons;

    // The listener keeps its own Ref and tests it when the tap comes, not now; with no button
    // manager behind it the tap does nothing.
    title.button->onClick.AddListener([buttons] {
        if (buttons) buttons->TouchMainBtn();
    });

    // Both screens are built from managers whose fields were set above, so they stay below the
    // wiring.
    MakeMainMenu(mm, game);
    MakeTownScreen(city, game, *data.town);

    // Must stay last: by now the manager's references are set and the menu and town screens exist,
    // so whatever start-up reaches through them is there.
    gm->StartUp();
}
