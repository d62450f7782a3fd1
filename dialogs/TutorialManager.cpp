/*
 * Fills one shared list with the rows of the tab being opened. Each opener runs BeginTab, which
 * resets the window and clears the list, then adds its rows, then runs EndTab, which decides
 * whether the no-data line appears. The game's managers are found by name in Awake and reached
 * through Shell, Menu and Record; these can give null, so an opener checks them and still finishes
 * with EndTab. MakeTutorialManager builds the widgets and ties each tab button to its opener.
 */
#include "dialogs/TutorialManager.h"

#include <algorithm>

#include "battle/records/EnemyObject.h"
#include "dialogs/DictionaryConManager.h"
#include "dialogs/LibraryConManager.h"
#include "dialogs/MissionConManager.h"
#include "dialogs/TutorialConManager.h"
#include "dialogs/rules/LibraryRows.h"
#include "dialogs/rules/MissionRows.h"
#include "engine/core/Debug.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiKit.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

namespace {
// The vessel's character record keeps the enemy defeat log.
constexpr int kDefeatLogKeeper = 8;
}  // namespace

void TutorialManager::Awake() {
    // Inside this class GameManager and MainManager are the names of fields, so the types of the
    // same name need the leading "::".
    GameManager = GameObject::Find(::GameManager::kObjectName);
    ItemManager = GameObject::Find("ItemManager");
    MainManager = GameObject::Find(::MainManager::kObjectName);
    DestroyRows();
}

::GameManager* TutorialManager::Shell() const { return LongLived::Shell(GameManager).get(); }

::MainManager* TutorialManager::Menu() const { return LongLived::Menu(MainManager).get(); }

::SoulData* TutorialManager::Record() const { return LongLived::Record(ItemManager).get(); }

void TutorialManager::DestroyRows() {
    if (!TRContent) return;
    for (Transform* child : TRContent->transform()->children()) {
        // Rows are deactivated before they are destroyed because EndTab counts active children: an
        // old row that is still under the list then does not pass for a new one.
        child->gameObject()->SetActive(false);
        Destroy(child->gameObject());
    }
}

Ref<GameObject> TutorialManager::AddRow(const Template& t) {
    if (!TRContent) return {};
    Ref<GameObject> row = Instantiate(t, TRContent->transform());
    if (row) row->transform()->localPosition = {0, 0, 0};
    return row;
}

void TutorialManager::BeginTab(Tab tab, const char* title) {
    ::MainManager* menu = Menu();
    if (menu && menu->textNODATA) menu->textNODATA->SetActive(false);
    if (menu && menu->LibraryInfoButton) menu->LibraryInfoButton->SetActive(tab == LIBRARY);
    ::SoulData* record = Record();
    if (record) record->LV = tab;
    ::GameManager* gm = Shell();
    if (gm) gm->PlaySE(ESE::SELECT, 1, true);
    if (UiTITLE) UiTITLE->text = LongLived::Word(gm, title);
    const std::pair<Ref<Button>*, Ref<Text>*> buttons[] = {
        {&UiREFERENCE_BUTTON, &UiREFERENCE_BUTTON_TEXT},
        {&UiMISSION_BUTON, &UiMISSION_BUTON_TEXT},
        {&UiLIBRARY_BUTON, &UiLIBRARY_BUTON_TEXT},
        {&UiDICTIONARY_BUTON, &UiDICTIONARY_BUTON_TEXT},
    };
    // The table above must follow the order of the Tab enum, which starts at 1: LIBRARY is 3 and
    // matches i = 2. The open tab's own button stops being interactable and swaps its colours, so
    // a tab cannot be reopened from its own button.
    for (int i = 0; i < 4; ++i) {
        const bool own = i + 1 == tab;
        Ref<Button>& button = *buttons[i].first;
        if (button) {
            button->interactable = !own;
            if (Ref<Image> image = button->GetComponent<Image>())
                image->color = own ? Palette::COLROR_Y : Palette::COLROR_B;
        }
        if (Ref<Text>& label = *buttons[i].second) label->color = own ? Palette::COLROR_DB : Palette::COLROR_Y;
    }
    DestroyRows();
}

void TutorialManager::EndTab() {
    ::MainManager* menu = Menu();
    if (!menu || !menu->textNODATA || !TRContent) return;
    // Only active rows count, since those cleared by DestroyRows may still be children. BeginTab
    // has hidden the no-data line, so it only needs showing here when the count is 0.
    int live = 0;
    for (Transform* child : TRContent->transform()->children()) live += child->gameObject()->activeSelf();
    if (live == 0) menu->textNODATA->SetActive(true);
}

// ---------------------------------------------------------------- the four tabs

void TutorialManager::Open() {
    BeginTab(REFERENCE, "REFERENCE");
    ::GameManager* gm = Shell();
    ::SoulData* record = Record();
    if (gm && record) {
        // The shell's list sets the order and the save record acts as the filter: a page whose
        // TutorialID is not in TutorialDatas gets no row. The record's OPEN_FLG decides whether
        // the row carries the unread mark. The page's ID goes in as the row's id and its
        // TutorialID as the dialog kind.
        for (const auto& page : gm->Tutorial) {
            auto unlocked =
                std::ranges::find(record->TutorialDatas, page.TutorialID, &SoulData::TutorialData::TutorialID);
            if (unlocked == record->TutorialDatas.end()) continue;
            Ref<GameObject> row = AddRow(TRConPrefab);
            if (auto* con = ComponentOf<TutorialConManager>(row).get())
                con->Set(gm->ConvT_TrTitle(page.TutorialID), "", page.ID, page.TutorialID, unlocked->OPEN_FLG);
        }
    }
    EndTab();
}

void TutorialManager::OpenMission() {
    BeginTab(MISSION, "MISSION");
    ::GameManager* gm = Shell();
    ::MainManager* menu = Menu();
    if (gm && menu) {
        auto cleared = [menu](CUT::ECUTID cut) { return menu->IsCLEARCUT(cut); };
        // Missions and the dictionary share this builder and the same cleared test; they differ in
        // the source list and in the last argument, false here and true in OpenDictionary.
        for (const auto& order : MissionRows::Build(gm->Mission, cleared, false))
            if (auto* con = ComponentOf<MissionConManager>(AddRow(MIConPrefab)).get()) con->Set(order);
    }
    EndTab();
}

void TutorialManager::OpenLibrary() {
    BeginTab(LIBRARY, "LIBRARY");
    ::GameManager* gm = Shell();
    ::SoulData* record = Record();
    const EnemyObject* sheet = LibrarySheet();
    std::shared_ptr<CData> keeper = record ? record->FindChara(kDefeatLogKeeper) : nullptr;
    // Without a shell or a keeper record the list stays empty and EndTab shows the no-data line; a
    // missing enemy sheet ends the same way but is also logged.
    if (gm && sheet && keeper) {
        for (const LibraryRows::Entry& entry : LibraryRows::Build(keeper->TALK_ITEM_MEDIC, *sheet))
            if (auto* con = ComponentOf<LibraryConManager>(AddRow(LIConPrefab)).get())
                con->Set(entry, gm->ConvT_EnemyName(entry.enemy), true);
    } else if (!sheet) {
        Debug::LogError("TutorialManager.OpenLibrary: no enemy sheet");
    }
    EndTab();
}

void TutorialManager::OpenDictionary() {
    BeginTab(DICTIONARY, "DICTIONARY");
    ::GameManager* gm = Shell();
    ::MainManager* menu = Menu();
    if (gm && menu) {
        auto cleared = [menu](CUT::ECUTID cut) { return menu->IsCLEARCUT(cut); };
        for (const auto& order : MissionRows::Build(gm->Dictionary, cleared, true))
            if (auto* con = ComponentOf<DictionaryConManager>(AddRow(DIConPrefab)).get()) con->Set(order);
    }
    EndTab();
}

// The window's own active state and the tab number stored in the record are left as they are.
void TutorialManager::Close() {
    DestroyRows();
    CHEKC_FLG = false;
}

// ---------------------------------------------------------------- the window

Ref<GameObject> MakeTutorialManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("UiTUTORIAL", parent).Active(false);
    UiKit::SetSize(root, {1000, 1500});
    Ref<TutorialManager> window = root.Add<TutorialManager>();
    window->UiTITLE =
        UiKit::Label(root, "UiTITLE", "", {0, 680, 0}, {900, 80}, 52, TextAnchor::MiddleCenter, Palette::COLROR_Y);
    // Pointers to members let one loop create each button, store it and its label in the matching
    // fields of the window, and connect the right opener.
    struct TabButton {
        const char* name;
        const char* label;
        Ref<Button> TutorialManager::*button;
        Ref<Text> TutorialManager::*text;
        void (TutorialManager::*open)();
    };
    using T = TutorialManager;
    const TabButton tabs[] = {
        {"UiREFERENCE_BUTTON", "REFERENCE", &T::UiREFERENCE_BUTTON, &T::UiREFERENCE_BUTTON_TEXT, &T::Open},
        {"UiMISSION_BUTON", "MISSION", &T::UiMISSION_BUTON, &T::UiMISSION_BUTON_TEXT, &T::OpenMission},
        {"UiLIBRARY_BUTON", "LIBRARY", &T::UiLIBRARY_BUTON, &T::UiLIBRARY_BUTON_TEXT, &T::OpenLibrary},
        {"UiDICTIONARY_BUTON", "DICTIONARY", &T::UiDICTIONARY_BUTON, &T::UiDICTIONARY_BUTON_TEXT, &T::OpenDictionary},
    };
    // The centres fall at -363, -121, 121 and 363, which is symmetric about the middle. A step of
    // 242 with buttons 232 wide leaves gaps of 10, so a change of width or step needs a new start
    // value.
    float x = -363;
    for (const TabButton& tab : tabs) {
        auto b = UiKit::Box(root, tab.name, {x, 580, 0}, {232, 84});
        b.Add<Image>()->color = Palette::COLROR_B;
        Ref<Button> button = b.Add<Button>();
        // The member pointer is copied because the tabs array is local and is gone by the time a
        // click arrives. The captured window is checked again on each click.
        auto open = tab.open;
        button->onClick.AddListener([window, open] {
            if (window) ((*window).*open)();
        });
        (*window).*tab.button = button;
        Ref<Text> label = UiKit::Label(b, std::string(tab.name) + "_TEXT", tab.label, {0, 0, 0}, {224, 80}, 30,
                                       TextAnchor::MiddleCenter, Palette::COLROR_Y);
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 18;
        label->resizeTextMaxSize = 30;
        (*window).*tab.text = label;
        x += 242;
    }
    // The list between the tabs and the window's CLOSE.
    auto scroll = UiKit::Box(root, "TRScroll", {0, -40, 0}, {940, 1120});
    scroll.Add<Image>()->color = Palette::COLROR_WB;
    scroll.Add<Mask>()->showMaskGraphic = true;
    Ref<ScrollRect> view = scroll.Add<ScrollRect>();
    // The scroll box is 1120 high, so y 560 is its top edge. With the pivot at the top middle, the
    // content starts there and grows downwards; its height of 0 is only a start value, as the
    // fitter sets it from the rows.
    auto content = scroll.Child<RectTransform>("TRContent").At({0, 560, 0});
    RectTransform* crt = RectTransform::Of(content.object().get());
    crt->SetSize({920, 0});
    crt->SetPivot({0.5f, 1});
    auto layout = content.Add<VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = TextAnchor::UpperCenter;
    content.Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    view->content = Ref<RectTransform>(crt);
    window->TRContent = content.object();
    return root.object();
}
