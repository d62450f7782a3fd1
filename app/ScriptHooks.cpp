#include "app/ScriptHooks.h"

#include <functional>
#include <map>

#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "dialogs/SlotManager.h"
#include "engine/scene/Template.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/records/ItemData.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using LongLived::Director;

// Test accelerators, not set-ups: each hook calls the code a screen calls, so what follows it is what play
// would give. A set-up that wired a screen by hand has no place here; scenarios reach such screens by taps.
namespace {
bool BattleEnd(std::string& why) {
    auto bm = Director();
    if (!bm) {
        why = "no event is running";
        return false;
    }
    bm->TerminateBattle(false, false);
    return true;
}

// What the turn loop does when the last wave falls: every enemy dead, the live lists updated, the win.
bool BattleWin(std::string& why) {
    auto bm = Director();
    if (!bm) {
        why = "no event is running";
        return false;
    }
    if (bm->WINFLG) {
        why = "the battle is already won";
        return false;
    }
    for (const auto& enemy : bm->BCHARENEMYs)
        if (auto s = ComponentOf<Status>(enemy); s && s->charaData) {
            s->charaData->HP = 0;
            s->charaData->DEATH = true;
        }
    bm->UPDLiveSEQ();
    bm->StartCoroutine(bm->Win());
    return true;
}

// What the death handling does when the last party member falls.
bool BattleLose(std::string& why) {
    auto bm = Director();
    if (!bm) {
        why = "no event is running";
        return false;
    }
    for (const auto& actor : bm->BCHARs)
        if (auto s = ComponentOf<Status>(actor); s && s->charaData) s->charaData->DEATH = true;
    bm->UPDLiveSEQ();
    bm->Lose();
    return true;
}

// What the slot screen does. A record that has been played (a slot a test loaded, or a record it made) enters
// play as the slot screen's load enters it; the template, with nothing loaded, becomes a new game in the first
// empty slot through the calls its taps make: the start button, the empty slot's question, the difficulty
// left at its default, the notice closed.
bool EnterPlay(std::string& why) {
    auto gm = LongLived::Shell();
    if (!gm) {
        why = "the game scene is not loaded";
        return false;
    }
    SoulData* record = gm->Record();
    auto dialog = ComponentOf<ConfirmManager>(gm->UiCONFIRM);
    auto slots = ComponentOf<SaveSlotManager>(gm->UiSAVESLOT);
    if (!record || !dialog || !slots) {
        why = "the game scene is not loaded";
        return false;
    }
    if (!gm->TITLE_FLG) {
        why = "play has already started";
        return false;
    }
    if (!gm->UiSAVESLOT->activeSelf()) gm->GoToMain();  // the start button
    if (record->ITEM_INIT) {
        gm->StartCoroutine(gm->WaitMain());
        return true;
    }
    int empty = 0;
    for (int slot = 1; slot <= static_cast<int>(slots->SLOTs.size()) && !empty; ++slot)
        if (auto s = slots->Slot(slot); s && s->EMPTY) empty = slot;
    if (!empty) {
        why = "no slot is empty for a new game";
        return false;
    }
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context question;
    question.SLOT = empty;
    dialog->Open(ECONFIRM::NEW, question);
    dialog->PushOK();     // a new game: the difficulty question
    dialog->PushOK();     // its default: the notice
    dialog->PushClose();  // read: the slot starts from the template and play begins
    return true;
}

const std::map<std::string, std::function<bool(std::string&)>>& Table() {
    static const std::map<std::string, std::function<bool(std::string&)>> hooks = {
        {"battle-end", BattleEnd},
        {"battle-win", BattleWin},
        {"battle-lose", BattleLose},
        {"enter-play", EnterPlay},
    };
    return hooks;
}
}  // namespace

bool ScriptHooks::Run(const std::string& name, std::string& why) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        why = "no hook named " + name;
        return false;
    }
    return it->second(why);
}
