/*
 * Builds the main menu's widget tree in code and hands the pieces to the MainManager controller
 * through its fields. The scene canvas, bottom bar, debug switches, mission button, navi window
 * and fade panel are made in that order. Buttons reach their handlers through small listeners that
 * hold or look up a ref and test it at the touch, so a missing manager makes a touch do nothing.
 * Template registration stands apart: it ties names to builder functions and needs none of the
 * widgets.
 */
#include "menu/MainMenu.h"

#include <string>

#include "battle/Blinker.h"
#include "cutscenes/CutSceneStage.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/TutorialManager.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/EnhanceManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "menu/ButtonEffectManager.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/MenuCharaTemplate.h"
#include "menu/SkillManager.h"
#include "menu/SoulFragmentManager.h"
#include "menu/StatusLabelManager.h"
#include "menu/StatusManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/UcUiManager.h"
#include "shell/CanvasScaleManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/MainCanvas.h"
#include "shell/Palette.h"
#include "world/CityManager.h"
#include "world/EventManager.h"

namespace {
// The three bottom buttons sit at x -364, 0 and 364, so a width of 330 leaves a gap of 34 between
// neighbours. A wider button needs the positions moved too.
constexpr Vector2 kButtonSize{330, 120};

// The three refs come back together so that a caller can hide the object, resize the text or add a
// listener without searching the tree again.
struct LabelledButton {
    Ref<GameObject> object;
    Ref<Text> label;
    Ref<Button> button;
};

// The label's object takes the button's name plus "text", so BACTION gets BACTIONtext. The label
// is as large as the button and starts at font size 44; callers with long words on small buttons
// lower fontSize on the returned label. No listener is attached here.
LabelledButton AddButton(ObjectBuilder& parent, const std::string& name, Vector3 at, Vector2 size,
                         const std::string& text) {
    auto b = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(b, size);
    b.Add<Image>()->color = Palette::COLROR_DBA;
    Ref<Button> button = b.Add<Button>();
    b.Add<ButtonEffectManager>();
    Ref<Text> label = UiKit::AddLabel(b, name + "text", text, 44, {0, 0, 0}, size);
    label->color = Palette::COLROR_Y;
    return {b.object(), label, button};
}

// A title bar parked off screen at y, with its text.
Ref<Text> AddTitleBar(ObjectBuilder& parent, const std::string& name, float y, Ref<GameObject>& bar) {
    auto b = parent.Child<RectTransform>(name).At({-1000, y, 0});
    UiKit::SetSize(b, {600, 70});
    b.Add<Image>()->color = Palette::COLROR_DBA;
    // The bar is decoration: with this off, touches go to whatever lies under it.
    b.object()->GetComponent<Image>()->raycastTarget = false;
    // The bar leaves by reference and its text by return value, so one call fills two controller
    // fields, such as UiTITLE and UiTITLE_TEXT.
    bar = b.object();
    Ref<Text> text = UiKit::AddLabel(b, name + "_TEXT", "", 42, {0, 0, 0}, {580, 70});
    text->color = Palette::COLROR_Y;
    return text;
}

}  // namespace

// These names are the keys that Template fields use, as McUiManager does with "StatusLabel", so a
// name changed here has to change there too. Functions are passed, not called: no card is built at
// this point.
void RegisterMenuTemplates() {
    Templates::Register("McUi", MakeMcUi);
    Templates::Register("UcUi", MakeUcUi);
    Templates::Register(StatusWideViewManager::kTemplateName, [] { return MakeStatusWideView(); });
    Templates::Register("ItemStorage", MakeItemStorage);
    Templates::Register("StatusLabel", MakeStatusLabel);
    Templates::Register("MenuChara", MakeMenuChara);
    Templates::Register("SkillRow", MakeSkillRow);
}

namespace {
// The authored debug switches: a toggle at the top left opens a window of the log, encounter and battle
// handlers. None of it shows unless the game runs with DEBUG_MODE (the main menu's entry decides).
void AddDebugControls(ObjectBuilder& bar, Ref<ButtonManager> hub) {
    // The toggle and the window are both children of this inactive holder, so activating the one
    // object stored in DebugControls reveals the whole set.
    auto holder = bar.Child<RectTransform>("UiDEBUG").Active(false);
    LabelledButton toggle = AddButton(holder, "BDEBUG", {-430, 800, 0}, {180, 80}, "DEBUG");
    toggle.label->fontSize = 30;
    toggle.button->onClick.AddListener([hub] {
        if (hub) hub->TouchDebugOpen();
    });
    auto window = holder.Child<RectTransform>("DEBUGWINDOW").At({-300, 500, 0});
    UiKit::SetSize(window, {440, 520});
    window.Add<Image>()->color = Palette::COLROR_DBA;
    window.Add<CanvasGroup>()->alpha = 0;
    // One row per debug button. A handler must be a ButtonManager method that takes nothing and
    // returns nothing to fit the pointer type.
    struct Control {
        const char* name;
        const char* label;
        void (ButtonManager::*touch)();
    };
    const Control controls[] = {
        {"BDEBUG_LOG", "LOG", &ButtonManager::TouchLogOpen},
        {"BDEBUG_NOENCOUNT", "NO ENCOUNT", &ButtonManager::DebugMode},
        {"BDEBUG_BATTLE", "BATTLE", &ButtonManager::TouchBattleBtn},
        {"BDEBUG_TURN", "TURN", &ButtonManager::TouchTurnProgress},
        {"BDEBUG_ACTION", "ACTION", &ButtonManager::TouchAction},
        {"BDEBUG_RELOAD", "RELOAD", &ButtonManager::TouchDeckReload},
        {"BDEBUG_SORT", "SORT", &ButtonManager::TouchSortHand},
    };
    // Seven rows at a step of 70 run from 210 down to -210, centred on 0. With a height of 56 they
    // leave gaps of 14 and span 476 of the window's 520, so an eighth row needs a taller window or
    // a smaller step.
    float y = 210;
    for (const Control& c : controls) {
        LabelledButton b = AddButton(window, c.name, {0, y, 0}, {400, 56}, c.label);
        b.label->fontSize = 28;
        // The pointer is copied for the listener, because the controls array is local and is gone
        // by the time a touch arrives.
        auto touch = c.touch;
        b.button->onClick.AddListener([hub, touch] {
            // The ref is dereferenced first, since having -> does not give a class the ->*
            // operator.
            if (hub) ((*hub).*touch)();
        });
        y -= 70;
    }
    // Without a hub the controls stay inactive and no field leads to them.
    if (hub) {
        hub->DEBUGWINDOW = window.object();
        hub->DebugControls = holder.object();
    }
}
}  // namespace

// The menu, the button canvas and the mission button are used without a test, so they must exist
// before the call. YenManager and ButtonManager are looked up by name once, so their objects have
// to be in the scene by then as well.
void MakeMainMenu(Ref<MainManager> menu, const MainCanvas& game) {
    ObjectBuilder root(game.canvas);

    // The menu canvas comes first, so the bottom bar draws over the cards.
    auto scene = root.Child<RectTransform>("SceneCanvas");
    UiKit::Stretch(scene);
    scene.Add<CanvasGroup>();
    scene.object()->transform()->SetSiblingIndex(0);
    menu->SceneCanvas = scene.object();

    menu->MenuTitle = UiKit::AddLabel(scene, "MenuTitle", "", 46, {0, 960, 0}, {400, 70});
    menu->MenuTitle->color = Palette::COLROR_Y;
    menu->UiTITLE_TEXT = AddTitleBar(scene, "UiTITLE", 900, menu->UiTITLE);
    menu->UiTITLE_SUB_TEXT = AddTitleBar(scene, "UiTITLE_SUB", 826, menu->UiTITLE_SUB);
    menu->UiTITLE_SUB2_TEXT = AddTitleBar(scene, "UiTITLE_SUB2", 776, menu->UiTITLE_SUB2);
    menu->UiTITLE_SUB3_TEXT = UiKit::AddLabel(scene, "UiTITLE_SUB3_TEXT", "", 36, {0, 720, 0}, {900, 60});

    // The reserve member stands above the last card's column: the expanded cards fill the space below.
    auto reserve = scene.Child<RectTransform>("UiRESERVE").At({391, 260, 0});
    UiKit::SetSize(reserve, {250, 200});
    reserve.Add<Image>()->color = Palette::COLROR_WDB;
    UiKit::AddLabel(reserve, "UiRESERVE_TEXT", "RESERVE", 24, {0, 78, 0}, {240, 36})->color = Palette::COLROR_Y;
    menu->UiRESERVE = reserve.object();
    auto reserveFace = reserve.Child<RectTransform>("UiRESERVEIMAGE").At({0, -16, 0});
    UiKit::SetSize(reserveFace, {120, 120});
    Ref<Image> face = reserveFace.Add<Image>();
    face->color = Color(1, 1, 1, 1);
    face->raycastTarget = false;
    menu->UiRESERVEIMAGE = reserveFace.object();

    menu->SFCounter = MakeSoulFragmentManager(scene.transform());
    menu->YenCounter = GameObject::Find("YenManager");

    // ---- the bottom bar ----
    ObjectBuilder bar(game.buttonCanvas->gameObject());
    LabelledButton equip = AddButton(bar, "BEQUIPMENTSTORY", {-364, -900, 0}, kButtonSize, "EQUIP");
    LabelledButton action = AddButton(bar, "BACTION", {0, -900, 0}, kButtonSize, "SAVE");
    LabelledButton storage = AddButton(bar, "BSTORAGE", {364, -900, 0}, kButtonSize, "ITEM");
    LabelledButton option = AddButton(bar, "BOPTION", {430, 900, 0}, {180, 90}, "OPTION");
    option.label->fontSize = 32;
    menu->BEQUIPMENTSTORY = equip.object;
    menu->BEQUIPMENTSTORYtext = equip.label;
    menu->BACTION = action.object;
    menu->BACTIONtext = action.label;
    menu->BSTORAGE = storage.object;
    menu->BSTORAGEtext = storage.label;
    menu->BOPTION = option.object;
    // The buttons start hidden but are complete, and the listeners below attach to them all the
    // same. The controller reaches them through the refs stored above.
    for (const Ref<GameObject>& b : {equip.object, action.object, storage.object, option.object}) b->SetActive(false);
    // Looked up once and copied into the listeners. If it is empty here, the equip, item and
    // option buttons stay without effect, as no listener searches again.
    Ref<ButtonManager> hub = ComponentOf<ButtonManager>(GameObject::Find("ButtonManager"));
    equip.button->onClick.AddListener([hub] {
        if (hub) hub->TouchEquip_Story();
    });
    // The middle button is the town's SAVE and the battle's ACTION: the selected-event panel tells which.
    action.button->onClick.AddListener([] {
        // The town is fetched on each touch, not captured, so the button follows whichever town is
        // current then. With no town or no event panel the touch does nothing.
        Ref<CityManager> city = LongLived::Town();
        if (Ref<EventManager> panel = city ? ComponentOf<EventManager>(city->EventData) : Ref<EventManager>())
            panel->TouchSelect();
    });
    storage.button->onClick.AddListener([hub] {
        if (hub) hub->TouchStorage();
    });
    option.button->onClick.AddListener([hub] {
        if (hub) hub->TouchTitleBtn();
    });
    AddDebugControls(bar, hub);

    // ---- the mission button and its lamp ----
    ObjectBuilder mission(game.missionButton);
    mission.At({-430, 900, 0});
    UiKit::SetSize(mission, {180, 90});
    mission.Add<Image>()->color = Palette::COLROR_DBA;
    mission.Add<CanvasGroup>();
    Ref<Button> missionButton = mission.Add<Button>();
    UiKit::AddLabel(mission, "UiMISSION_BUTTONtext", "NAVI", 32, {0, 0, 0}, {180, 90})->color = Palette::COLROR_Y;
    auto lamp = mission.Child<RectTransform>("MissionInfoLamp").At({75, 30, 0});
    UiKit::SetSize(lamp, {24, 24});
    Ref<Image> lampImage = lamp.Add<Image>();
    lampImage->color = Palette::COLROR_ALERT;
    // The lamp lies on the button, so it must let touches through or it would cover a corner of
    // it.
    lampImage->raycastTarget = false;
    Ref<Blinker> blink = lamp.Add<Blinker>();
    blink->thisObjType = Blinker::ObjType::IMAGE;
    blink->image = lampImage;
    // The blinker is configured but off; the lamp blinks only once something enables it.
    blink->SetEnabled(false);
    menu->UiMISSION_BUTTON = game.missionButton;
    menu->MissionInfoLamp = lamp.object();
    Ref<MainManager> m = menu;
    missionButton->onClick.AddListener([m] {
        if (m) m->TouchMission();
    });

    // ---- the navi window over everything but the dialogs ----
    auto navi = MakeScreenCanvas("UiMISSION_WINDOW", 40);
    auto plate = navi.Child<RectTransform>("NaviPlate");
    UiKit::SetSize(plate, {1000, 1500});
    plate.Add<Image>()->color = Palette::COLROR_DB;
    // Made before the other parts of the plate, so the help button, the NO DATA text and CLOSE
    // draw over the content.
    menu->MissionContent = plate.Child<RectTransform>("MissionContent").object();
    // The library tab's help: how defeated enemies come back. The dialog is the shell's, found at the touch.
    LabelledButton info = AddButton(plate, "LibraryInfoButton", {380, -680, 0}, {120, 100}, "?");
    info.object->SetActive(false);
    info.button->onClick.AddListener([] {
        Ref<::GameManager> gm = LongLived::Shell();
        if (Ref<ConfirmManager> dialog = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>{})
            dialog->TouchLiblaryInfo();
    });
    menu->LibraryInfoButton = info.object;
    menu->textNODATA =
        Ref<GameObject>(UiKit::AddLabel(plate, "textNODATA", "NO DATA", 40, {0, 0, 0}, {600, 80})->gameObject());
    menu->UiTUTORIAL = MakeTutorialManager(plate.transform());
    LabelledButton close = AddButton(plate, "NaviClose", {0, -680, 0}, {300, 100}, "CLOSE");
    close.button->onClick.AddListener([m] {
        if (m) m->CloseMission();
    });
    menu->UiMISSION_WINDOW = navi.object();

    // ---- the fade panel: clear and letting touches through until a fade raises it; over the town and the
    // title, under the slot screen and the dialogs ----
    auto fade = MakeScreenCanvas("UiFADE", 35);
    Ref<Image> black = fade.Add<Image>();
    black->color = Color::black();
    black->raycastTarget = false;
    // The image stays opaque black and the group's alpha scales it, so a fade changes one number:
    // 0 is clear, 0.5 half dark, 1 black.
    Ref<CanvasGroup> cover = fade.Add<CanvasGroup>();
    cover->alpha = 0;
    cover->interactable = false;
    cover->blocksRaycasts = false;
    menu->UiFADE = cover;

    menu->UiDATETIME = game.clock;
    // Set-up comes last so that it finds the fields above filled. A new widget that it uses has to
    // be made and stored before this call.
    menu->SetUp();
}
