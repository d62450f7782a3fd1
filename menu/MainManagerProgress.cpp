// Cleared cuts and recorded tutorials, the map's tutorial prompts, the mission lamp and the navi window.
#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/Blinker.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/TutorialManager.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {
// Answers whether a cut is cleared or a tutorial page recorded, and runs the menu's tutorial
// prompts, mission lamp and navi window. The save record is the shared state: a prompt coroutine
// waits, adds its page to the record, which sets the lamp blinking if the page is new, and then
// opens the dialog on that page. Tapping the mission button stops the lamp and opens the navi
// window on the tab that the record's LV selects. CloseMission puts the window away and enables
// the button again.
template <class T>
Ref<T> On(const Ref<GameObject>& object) {
    return ComponentOf<T>(object);
}

// Runs from the last child to the first, so the index of a child still to visit stays valid
// whether Destroy detaches at once or later: three children are taken as 2, 1, 0.
void EmptyContent(const Ref<GameObject>& content) {
    if (!content) return;
    Transform* t = content->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) Destroy(Ref<GameObject>(t->GetChild(i)->gameObject()));
}

Ref<BackManager> Back() { return On<BackManager>(GameObject::Find(BackManager::kObjectName)); }

// A main-menu tutorial page in the one dialog, with the page that follows it.
void OpenTutorialPage(ECONFIRM e, const std::string& msg, ECONFIRM next, const std::string& nextMsg) {
    Ref<GameManager> gm = On<GameManager>(GameObject::Find(GameManager::kObjectName));
    Ref<ConfirmManager> dialog = gm ? On<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>();
    if (!dialog) {
        Debug::LogError("MainManager: no dialog to show tutorial page " + std::to_string(static_cast<int>(e)));
        return;
    }
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.msg = msg;
    c.enext1 = next;
    c.enext1_msg = nextMsg;
    c.mainTR = true;
    dialog->Open(e, c);
}
}  // namespace

// With no save record the answer is false, the same as for a cut not yet cleared; only the logged
// error tells the two apart. IsTutorial follows the same rule.
bool MainManager::IsCLEARCUT(CUT::ECUTID cUTID) {
    ::SoulData* record = Record();
    if (!record) {
        Debug::LogError("MainManager.IsCLEARCUT: no save record on \"ItemManager\"");
        return false;
    }
    return std::ranges::find(record->CLEAREVENTs, cUTID) != record->CLEAREVENTs.end();
}

bool MainManager::IsTutorial(ECONFIRM eCONFIRM) {
    ::SoulData* record = Record();
    if (!record) {
        Debug::LogError("MainManager.IsTutorial: no save record on \"ItemManager\"");
        return false;
    }
    return std::ranges::any_of(record->TutorialDatas, [eCONFIRM](const auto& t) { return t.TutorialID == eCONFIRM; });
}

void MainManager::AddTutorial(ECONFIRM e) {
    ::SoulData* record = Record();
    // The record is tested first, so a missing one ends here without IsTutorial logging its own
    // error. A page already recorded is not added twice and does not start the lamp again.
    if (!record || IsTutorial(e)) return;
    SwitchMissionLamp(true);
    ::SoulData::TutorialData page;
    page.TutorialID = e;
    page.OPEN_FLG = false;
    record->TutorialDatas.push_back(page);
}

// msg is taken by value because it is read after the wait, when the caller's string may be gone.
Routine MainManager::ShowTR(ECONFIRM eCONFIRM, std::string msg) {
    co_await Wait(0.8f);
    if (UiMISSION_BUTTON) UiMISSION_BUTTON->SetActive(false);
    AddTutorial(eCONFIRM);
    OpenTutorialPage(eCONFIRM, msg, ECONFIRM::Q_NO, "");
}

Routine MainManager::ShowTR_A(ECONFIRM eCONFIRM, std::string msg) {
    co_await Wait(0.8f);
    if (UiMISSION_BUTTON) UiMISSION_BUTTON->SetActive(false);
    AddTutorial(eCONFIRM);
    // The options page follows as the next page, so it is never prompted on its own.
    AddTutorial(ECONFIRM::TR_OPTION);
    OpenTutorialPage(eCONFIRM, msg, ECONFIRM::TR_OPTION, Word("-オプション-"));
}

// Turning the lamp on only starts the blinker. Turning it off also repaints the lamp in the alert
// colour with its alpha kept; the palette's colour is used when there is no GameManager.
void MainManager::SwitchMissionLamp(bool flg) {
    Ref<Blinker> blink = On<Blinker>(MissionInfoLamp);
    if (blink) blink->SetEnabled(flg);
    if (flg) return;
    Ref<Image> lamp = On<Image>(MissionInfoLamp);
    ::GameManager* gm = Shell();
    if (lamp) {
        const float alpha = lamp->color.a;
        lamp->color = gm ? gm->COLROR_ALERT : Palette::COLROR_ALERT;
        lamp->color.a = alpha;
    }
}

void MainManager::TouchMission() {
    SwitchMissionLamp(false);
    // The button stays disabled while the window is open; CloseMission enables it again.
    SetInteractable(UiMISSION_BUTTON, false);
    OpenMission(true);
}

// With navipush the tab follows the record's LV, so LV 3 opens the library; without it Open is
// called whatever LV is. A missing record counts as LV 0, which opens no tab.
void MainManager::OpenMission(bool navipush) {
    if (Ref<BackManager> back = Back()) back->SetClose(BackManager::ECLOSE::NAVI);
    if (textNODATA) textNODATA->SetActive(false);
    if (LibraryInfoButton) LibraryInfoButton->SetActive(false);
    if (UiMISSION_WINDOW) UiMISSION_WINDOW->SetActive(true);
    EmptyContent(MissionContent);
    if (UiTUTORIAL) UiTUTORIAL->SetActive(true);
    Ref<TutorialManager> reference = On<TutorialManager>(UiTUTORIAL);
    if (!reference) return;
    if (!navipush) {
        reference->Open();
        return;
    }
    ::SoulData* record = Record();
    switch (record ? record->LV : 0) {
        case 1:
            reference->Open();
            break;
        case 2:
            reference->OpenMission();
            break;
        case 3:
            reference->OpenLibrary();
            break;
        case 4:
            reference->OpenDictionary();
            break;
        default:
            break;  // a tab never chosen opens the window without one
    }
}

// Goes to the mission tab whatever the record's LV, and unlike OpenMission leaves textNODATA and
// LibraryInfoButton as they stand.
void MainManager::OpenMission_DirectMission() {
    if (Ref<BackManager> back = Back()) back->SetClose(BackManager::ECLOSE::NAVI);
    if (UiMISSION_WINDOW) UiMISSION_WINDOW->SetActive(true);
    EmptyContent(MissionContent);
    if (UiTUTORIAL) UiTUTORIAL->SetActive(true);
    if (Ref<TutorialManager> reference = On<TutorialManager>(UiTUTORIAL)) reference->OpenMission();
}

void MainManager::CloseMission() {
    if (Ref<BackManager> back = Back()) back->TouchClose(BackManager::ECLOSE::NAVI);
    SetInteractable(UiMISSION_BUTTON, true);
    if (::GameManager* gm = Shell()) gm->PlaySE(::GameManager::ESE::CANCEL, 1, true);
    Ref<TutorialManager> reference = On<TutorialManager>(UiTUTORIAL);
    Ref<CityManager> city = On<CityManager>(City);
    // CHEKC_FLG is read before Close is called on the same manager. The coroutine is started on
    // the BattleManager, so it belongs to that object and not to this menu.
    if (reference && reference->CHEKC_FLG && city && city->BPrefab) {
        Ref<BcManager> bc = On<BcManager>(city->BPrefab);
        if (Ref<BattleManager> bm = bc ? On<BattleManager>(bc->BM) : Ref<BattleManager>())
            bm->StartCoroutine(bm->SceneWaitOpen(0, true, 9));
    }
    if (reference) reference->Close();
    if (UiMISSION_WINDOW) UiMISSION_WINDOW->SetActive(false);
}
