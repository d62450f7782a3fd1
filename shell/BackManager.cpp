/*
 * Keeps a stack of what the back key should close next. Screens report through SetClose when they
 * open and TouchClose when they close; Update looks at the top entry when the bound key goes down
 * and hands it to Press, which calls the close method of the manager that owns the screen. Press
 * never touches the stack, so an entry stays until TouchClose or SetClear takes it off.
 */
#include "shell/BackManager.h"

#include <string>

#include "battle/BattleManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "items/ItemStorageManager.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {
// A value with no name is logged as its number, so the log line still says which entry it was.
std::string NameOf(ECLOSE e) {
    auto n = EnumName(e);
    return n.empty() ? std::to_string(EnumNumber(e)) : std::string(n);
}
}  // namespace

void BackManager::SetClose(ECLOSE e) {
    // The check comes before the push: with 100 entries on the stack, the next SetClose drops them
    // all and leaves the new one alone at the bottom.
    if (eCLOSEs.size() >= kStackLimit) {
        Debug::Log("BackManager:スタック１００以上エラー");
        eCLOSEs.clear();
    }
    Debug::Log("BackManager:画面追加:" + NameOf(e));
    eCLOSEs.push_back(e);
}

void BackManager::TouchClose(ECLOSE e) {
    if (eCLOSEs.empty()) return;
    // Entries leave strictly from the top. With SAVEDATA under CONFIRM_OK, a call for SAVEDATA is
    // logged and ignored until CONFIRM_OK has gone.
    if (eCLOSEs.back() != e) {
        Debug::Log("BackManager:画面削除エラー:" + NameOf(e));
        return;
    }
    Debug::Log("BackManager:画面削除:" + NameOf(e));
    eCLOSEs.pop_back();
    // A cancel dialog opened over another cancel dialog closes with it.
    if (e == ECLOSE::CONFIRM_CANCEL && !eCLOSEs.empty() && eCLOSEs.back() == ECLOSE::CONFIRM_CANCEL) {
        Debug::Log("BackManager:追加画面削除:" + NameOf(e));
        eCLOSEs.pop_back();
    }
}

void BackManager::SetClear() { eCLOSEs.clear(); }

void BackManager::Update() {
    if (!Input::GetKeyDown(_bindKey)) return;
    // With nothing open, the key quits the game on the title and does nothing elsewhere.
    if (eCLOSEs.empty()) {
        if (GameManager->TITLE_FLG) Device::Current().Quit();
        return;
    }
    std::string line = "BackManager:次に閉じる画面";
    for (auto it = eCLOSEs.rbegin(); it != eCLOSEs.rend(); ++it) line += "/" + NameOf(*it);
    Debug::Log(line);
    // The screen pops its own entry when its close runs.
    Press(eCLOSEs.back());
}

void BackManager::Press(ECLOSE e) {
    switch (e) {
        case ECLOSE::CONFIRM_CLOSE:
            Confirm->PushClose();
            break;
        case ECLOSE::CONFIRM_CANCEL:
            Confirm->PushCANCEL();
            break;
        case ECLOSE::CONFIRM_OK:
            Confirm->PushOK();
            break;
        case ECLOSE::SAVEDATA:
            Save->TouchClose();
            break;
        case ECLOSE::NAVI:
            Main->CloseMission();
            break;
        case ECLOSE::STORAGE:
            // Without an open storage the key does nothing, and the two button flags keep their
            // values.
            if (Main->ItemStroage) {
                Button->Storyflg = true;
                Button->StorageFlg = false;
                Main->CloseStorage();
            }
            break;
        case ECLOSE::STORAGE_BATTLE:
            if (Ref<ItemStorageManager> storage = BattleStorage()) {
                if (storage->UiABICLOSEPANEL && storage->UiABICLOSEPANEL->raycastTarget)
                    storage->TouchCancelChoiceSB();
                else
                    storage->TouchCloseBattleStorage();
            }
            break;
        case ECLOSE::EQUIP:
            Button->TouchEquip_Story();
            break;
        // The entry swallows the key: nothing closes while it is on top.
        case ECLOSE::EQUIP_STATUS:
            break;
    }
}

// Walks from the menu's town through its event object to the battle's item storage. A missing link
// gives an empty Ref, and Press then ignores the key.
Ref<ItemStorageManager> BackManager::BattleStorage() const {
    if (!Main || !Main->City) return {};
    Ref<CityManager> city = Main->City->GetComponent<CityManager>();
    if (!city || !city->BPrefab) return {};
    Ref<BcManager> bc = city->BPrefab->GetComponent<BcManager>();
    if (!bc || !bc->BattleManager) return {};
    Ref<::BattleManager> director = bc->BattleManager->GetComponent<::BattleManager>();
    if (!director || !director->ItemStorage) return {};
    return director->ItemStorage->GetComponent<ItemStorageManager>();
}

Ref<GameObject> MakeBackManager() {
    Ref<GameObject> go = GameObject::Create(BackManager::kObjectName);
    go->AddComponent<BackManager>();
    return go;
}
