/*
 * Routes the bottom bar's touches to the main menu, the shell or the battle director, depending on
 * the menu's state. The two toggles remember the current view in Storyflg, Equipflg and
 * StorageFlg, and turn into target buttons during a battle. Battle handlers first lock the action
 * and sort buttons, then call the director. Managers are looked up at each touch and tested for
 * null, so a touch that finds none has no effect on them.
 */
#include "menu/ButtonManager.h"

#include "battle/BattleManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/core/Debug.h"
#include "engine/io/SaveFile.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
#include "menu/rules/MenuStates.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/LogManager.h"
#include "shell/LongLivedObjects.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {
using S = MENU::ESTATE;

void SetInteractable(const Ref<GameObject>& button, bool on) {
    if (Ref<Button> b = ComponentOf<Button>(button)) b->interactable = on;
}
}  // namespace

void ButtonManager::Awake() { gameManager = GameObject::Find(::GameManager::kObjectName); }

// Overwrites any assigned BACTION with the scene object of that name; BSORT is not looked up here.
void ButtonManager::Set() {
    mainManager = GameObject::Find(::MainManager::kObjectName);
    BACTION = GameObject::Find("Button_ACTION");
}

::GameManager* ButtonManager::Shell() const { return LongLived::Shell(gameManager).get(); }

::MainManager* ButtonManager::Menu() const { return LongLived::Menu(mainManager).get(); }

// Follows the town to its event prefab and on to that event's director. A missing link yields an
// empty reference, so callers must test the result.
Ref<BattleManager> ButtonManager::LiveDirector() const {
    Ref<CityManager> city = LongLived::Town();
    Ref<BcManager> bc = city ? ComponentOf<BcManager>(city->BPrefab) : Ref<BcManager>();
    return bc ? ComponentOf<BattleManager>(bc->BM) : Ref<BattleManager>();
}

Ref<BattleManager> ButtonManager::Director() const {
    // An assigned battleManager wins only if it really carries a BattleManager; otherwise the
    // running event's director is used.
    if (Ref<BattleManager> authored = ComponentOf<BattleManager>(battleManager)) return authored;
    return LiveDirector();
}

// ---- the two toggles ----

void ButtonManager::TouchEquip_Story() {
    ::MainManager* mm = Menu();
    if (!mm) return;
    const S state = mm->STATE;
    // Compares by enum order: states numbered after BATTLE ignore the button, so the position of
    // BATTLE in ESTATE matters.
    if (static_cast<int>(state) > static_cast<int>(S::BATTLE)) return;
    if (MenuStates::In(state, MenuStates::kEquipStoryButtonActs)) {
        Ref<BackManager> back = ComponentOf<BackManager>(GameObject::Find(BackManager::kObjectName));
        // The first press opens the equipment view and points the back key at closing it. Later
        // presses go back one level at a time: first to the default equipment page while EquipOpen
        // is set, then to the story view, which clears the back action.
        if (!Equipflg) {
            Storyflg = false;
            Equipflg = true;
            if (back) back->SetClose(BackManager::ECLOSE::EQUIP);
            mm->Equip();
        } else if (mm->EquipOpen) {
            mm->TouchDefaultEquip();
        } else if (!Storyflg) {
            Storyflg = true;
            Equipflg = false;
            mm->Story();
            if (back) back->SetClear();
        }
        return;
    }
    if (state == S::BATTLE) {
        if (::GameManager* gm = Shell()) gm->VibeSelect();
        // In a battle this button targets one enemy, and the storage button targets all. Both use
        // the live director even when battleManager is assigned.
        if (Ref<BattleManager> bm = LiveDirector()) bm->TouchONE();
    }
}

void ButtonManager::TouchStorage() {
    ::MainManager* mm = Menu();
    if (!mm) return;
    const S state = mm->STATE;
    if (static_cast<int>(state) > static_cast<int>(S::BATTLE)) return;
    if (MenuStates::In(state, MenuStates::kItemButtonActs)) {
        // Starting with both flags false, one press gives StorageFlg true and Storyflg false and
        // shows the storage; the next swaps them and closes it. The flags change before the menu
        // is called.
        if (!StorageFlg) {
            Storyflg = false;
            StorageFlg = true;
            mm->ShowStorage();
        } else if (!Storyflg) {
            Storyflg = true;
            StorageFlg = false;
            mm->CloseStorage();
        }
        return;
    }
    if (state == S::BATTLE) {
        if (::GameManager* gm = Shell()) gm->VibeSelect();
        if (Ref<BattleManager> bm = LiveDirector()) bm->TouchALL();
    }
}

// ---- the option and start buttons ----

void ButtonManager::TouchTitleBtn() {
    ::GameManager* gm = Shell();
    if (!gm) return;
    gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    // While MobileShootingFLG is set, the options stay closed and the director runs its own error
    // routine instead.
    if (Ref<BattleManager> bm = LiveDirector(); bm && bm->MobileShootingFLG) {
        bm->StartCoroutine(bm->MobileError());
        return;
    }
    Ref<ConfirmManager> dialog = ComponentOf<ConfirmManager>(gm->UiCONFIRM);
    if (!dialog) {
        Debug::LogError("ButtonManager.TouchTitleBtn: no dialog for the options");
        return;
    }
    gm->UiCONFIRM->SetActive(true);
    dialog->Open(ECONFIRM::OPTION);
}

void ButtonManager::TouchMainBtn() {
    ::GameManager* gm = Shell();
    if (!gm) {
        Debug::LogError("ButtonManager.TouchMainBtn: no \"GameManager\"");
        return;
    }
    gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    gm->GoToMain();
}

void ButtonManager::TouchBattleBtn() {
    if (::GameManager* gm = Shell()) gm->GoToBattle();
}

// ---- the debug controls: the authored debug switch gates them, so a shipped build never answers ----

void ButtonManager::TouchLogOpen() {
    ::GameManager* gm = Shell();
    if (!gm || !gm->DEBUG_MODE) return;
    // An assigned LogPanel takes precedence over the shell's log canvas.
    Ref<LogManager> log = ComponentOf<LogManager>(LogPanel ? LogPanel : gm->CANVAS_LOG);
    LogWindowflg = !LogWindowflg;
    if (!log) return;
    LogWindowflg ? log->LogOpen() : log->LogClose();
}

void ButtonManager::TouchDebugOpen() {
    ::GameManager* gm = Shell();
    if (!gm || !gm->DEBUG_MODE) return;
    DebugWindowflg = !DebugWindowflg;
    // Only the alpha changes, so the window's object stays active while it is invisible.
    if (Ref<CanvasGroup> window = ComponentOf<CanvasGroup>(DEBUGWINDOW)) window->alpha = DebugWindowflg ? 1 : 0;
}

void ButtonManager::DebugMode() {
    ::GameManager* gm = Shell();
    if (!gm || !gm->DEBUG_MODE) return;
    gm->NO_ENCOUNT_DEBUG_MODE = !gm->NO_ENCOUNT_DEBUG_MODE;
}

void ButtonManager::SwichDebugMode() {
    // Touches one to six only count. The seventh restarts the count before the checks, so if one
    // of them fails, another seven touches are needed.
    if (++DebugChangeCount < kRecoveryTouches) return;
    DebugChangeCount = 0;
    ::GameManager* gm = Shell();
    if (!gm || !gm->saveFile) return;
    const std::string key = ::GameManager::SlotKey(7);
    // Recovery is armed only when the save file holds an entry under slot 7's key; without one
    // there is neither sound nor mode change.
    if (!gm->saveFile->KeyExists(key, key)) return;
    gm->PlaySE(::GameManager::ESE::VENDING, 1, true);
    gm->RECOVERY_MODE = true;
}

Routine ButtonManager::CoDebug() {
    if (::GameManager* gm = Shell()) gm->PlaySE(::GameManager::ESE::VENDING, 1, true);
    co_await Wait(0.2f);
    WaitFlg = false;
}

// ---- the battle's handlers ----

bool ButtonManager::LockBattleButtons() {
    // Stops a second commit or sort while the first is being handled. This class only turns the
    // two buttons off, so whatever ends the step has to enable them again.
    SetInteractable(BACTION, false);
    SetInteractable(BSORT, false);
    return true;
}

void ButtonManager::TouchTurnProgress() {
    LockBattleButtons();
    // The coroutine is started on the director, so it belongs to that object and not to the button
    // bar.
    if (Ref<BattleManager> bm = Director()) bm->StartCoroutine(bm->TurnProgress(0.3f));
}

void ButtonManager::TouchAction() {
    LockBattleButtons();
    Ref<BattleManager> bm = Director();
    if (!bm) return;
    // While OpeningFLG_8 is set, the two counts must be equal: 2 selected against 3 does not start
    // the action. Without the flag, the selection is not checked.
    if (!bm->OpeningFLG_8 || bm->GetSelectedSBCount() == bm->GetSelectSBCount()) bm->ActionStart();
}

void ButtonManager::TouchDeckReload() {
    LockBattleButtons();
    if (Ref<BattleManager> bm = Director()) {
        bm->DeckReload();
        bm->ReciveHand();
    }
}

void ButtonManager::TouchSortHand() {
    LockBattleButtons();
    if (Ref<BattleManager> bm = Director()) bm->SortHand();
}

// Adds the bare component; the window and sort-button references are left for the caller to
// assign.
Ref<GameObject> MakeButtonManager() {
    Ref<GameObject> object = GameObject::Create("ButtonManager");
    object->AddComponent<ButtonManager>();
    return object;
}
