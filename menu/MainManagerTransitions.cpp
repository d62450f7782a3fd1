// The menu's state changes: each does its common part, then the part for the state it finds (a state it does
// not handle keeps its common part only); and the bottom bar's locks.
#include <functional>
#include <string>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/UtsuwaManager.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/ItemStorageManager.h"
#include "menu/ButtonEffectManager.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/UcUiManager.h"
#include "menu/rules/MenuStates.h"
#include "shell/BackManager.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {
using S = MENU::ESTATE;
using MenuStates::Change;

// Moves the menu between the town or dungeon view and the storage, shop, gear box and equip
// screens. An opening method locks bar buttons, sets the current view aside and writes the STATE
// that MenuStates::After gives; CloseStorage, CloseShop and Story bring the view back in the same
// manner. The dungeon is reached through City, and backdrop layers switched off for a screen wait
// in backdropAside_ until BringDungeonBack. ItemStroage holds the one storage, shop or box screen,
// which is filled before OkStorage lets it take input.
const Vector3 kStorageClosed{1200, -270, 0};
const Vector3 kStorageOpen{0, -270, 0};
const Vector3 kShopOpen{0, -320, 0};

void Burst(const Ref<GameObject>& button) {
    if (Ref<ButtonEffectManager> fx = ComponentOf<ButtonEffectManager>(button)) fx->Touch();
}

void SetText(const Ref<Text>& text, const std::string& s) {
    if (text) text->text = s;
}

// The running event's director and the object its scene moves with.
struct Director {
    Ref<BattleManager> bm;
    Ref<GameObject> scene;
};

// Goes from City through its BPrefab to that object's BM. Without a BcManager both fields are
// empty. scene can be set while bm is null, when BM carries no BattleManager, so callers test bm
// and scene separately.
Director FindDirector(const Ref<GameObject>& city) {
    Ref<CityManager> c = ComponentOf<CityManager>(city);
    Ref<BcManager> bc = c ? ComponentOf<BcManager>(c->BPrefab) : Ref<BcManager>();
    if (!bc) return {};
    return {ComponentOf<BattleManager>(bc->BM), bc->BM};
}

void SetTownAlpha(const Ref<GameObject>& city) {
    Ref<CityManager> c = ComponentOf<CityManager>(city);
    if (Ref<CanvasGroup> group = c ? ComponentOf<CanvasGroup>(c->CityCanvas) : Ref<CanvasGroup>()) group->alpha = 1;
}
}  // namespace

// With moveScene, as ShowStorage and Equip ask, the scene also goes to x -1200 and the backdrop is
// switched off. ShowShop and ShowBox pass false and leave both in place behind their screen.
void MainManager::SetDungeonAside(bool moveScene) {
    Director d = FindDirector(City);
    if (!d.bm) {
        Debug::LogError("MainManager: no dungeon director to set aside");
        return;
    }
    d.bm->SwitchDTORIChase(false);
    // The cards lent their names and HP bars to the dungeon's status strip: they take them back.
    d.bm->ResetDungeonStatusUI();
    if (d.bm->UiDUNGEON) d.bm->UiDUNGEON->SetActive(false);
    SetTownAlpha(City);
    if (moveScene && d.scene) d.scene->transform()->localPosition = {-1200, 0, 0};
    if (!moveScene) return;
    Ref<CityManager> c = ComponentOf<CityManager>(City);
    if (Ref<BcManager> bc = c ? ComponentOf<BcManager>(c->BPrefab) : Ref<BcManager>())
        for (const Ref<GameObject>& layer : {bc->BGB, bc->BGB_1, bc->BGB_2, bc->BGB_3_01, bc->BGB_3_02, bc->BGB_3_03,
                                             bc->BGB_3_04, bc->BGB_4, bc->BGB_5, bc->BGF})
            if (layer && layer->activeSelf()) {
                // Only layers that are on get noted, so BringDungeonBack leaves alone those that
                // were off before: with BGB and BGF on and BGB_2 off, two are kept. A second call
                // finds the noted layers off and adds no duplicates.
                layer->SetActive(false);
                backdropAside_.push_back(layer);
            }
}

// Serves both forms of SetDungeonAside: if the scene was not moved, the list of layers is empty
// and the scene is set to the origin all the same. MenuTitle is cleared here, so the callers set
// no title for the dungeon.
void MainManager::BringDungeonBack() {
    Director d = FindDirector(City);
    if (!d.bm) {
        Debug::LogError("MainManager: no dungeon director to bring back");
        return;
    }
    d.bm->SwitchDTORIChase(true);
    if (d.bm->UiDUNGEON) d.bm->UiDUNGEON->SetActive(true);
    d.bm->PlayRoomSelect();
    d.bm->SetDungeonStatusUI();
    SetText(MenuTitle, "");
    SetTownAlpha(City);
    if (d.scene) d.scene->transform()->localPosition = {0, 0, 0};
    for (const Ref<GameObject>& layer : backdropAside_)
        if (layer) layer->SetActive(true);
    // Emptied so that the next set-aside starts afresh and does not switch on layers from an
    // earlier room.
    backdropAside_.clear();
}

// The dungeon's screen set aside under a storage screen, with the party's cards and counters brought up to date.
void MainManager::SetDungeonAsideForStorage(bool moveScene) {
    // Goes first, because it has the cards take back their names and HP bars, which the status
    // updates after it then refresh.
    SetDungeonAside(moveScene);
    if (Ref<::CharaManager> charas = ComponentOf<::CharaManager>(CharaManager))
        for (const auto& c : charas->charaDatas) UpdateStatus(c);
    UpdateStatusU();
    ShowCounters(true);
    StartCoroutine(DownDungeonStorage());
}

// A fresh shop or gear-box screen: filled while it is still closed and deaf, then opened.
void MainManager::OpenShopScreen(const std::function<void(ItemStorageManager&)>& fill) {
    // The old screen is destroyed before its handle is overwritten; otherwise it would stay in the
    // scene with nothing left here to reach it.
    if (ItemStroage) Destroy(ItemStroage);
    ItemStroage = Instantiate(ItemStoragePrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    if (!ItemStroage) return;
    ItemStroage->transform()->localPosition = kStorageClosed;
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(ItemStroage)) group->interactable = false;
    if (Ref<ItemStorageManager> storage = ComponentOf<ItemStorageManager>(ItemStroage)) fill(*storage);
    ItemStroage->transform()->localPosition = kShopOpen;
    OkStorage();
}

// Goes through the whole list and does not stop at the first hit, because each character with OPT
// 2 needs its own UpdateReserve. The result shows or hides UiRESERVE, and Equip hands it on to the
// cards' Up.
bool MainManager::ReserveScan() {
    bool reserve = false;
    if (::SoulData* record = Record())
        for (const auto& c : record->CDats)
            if (c && c->OPT == 2) {
                reserve = true;
                UpdateReserve(c->ID);
            }
    if (UiRESERVE) UiRESERVE->SetActive(reserve);
    return reserve;
}

// flg is the interactable value itself: true frees the five buttons and false locks them, the
// reverse of what the name suggests.
void MainManager::LockButton(bool flg) {
    for (const Ref<GameObject>& b : {BACTION, BEQUIPMENTSTORY, BSTORAGE, BOPTION, UiMISSION_BUTTON})
        SetInteractable(b, flg);
}

// flg governs the four other buttons. BSTORAGE goes off in either case and comes back 0.1 s later
// through WaitLockStorage, if the state reached by then allows it.
void MainManager::LockStorageButton(bool flg) {
    for (const Ref<GameObject>& b : {BACTION, BEQUIPMENTSTORY, BOPTION, UiMISSION_BUTTON}) SetInteractable(b, flg);
    SetInteractable(BSTORAGE, false);
    StartCoroutine(WaitLockStorage());
}

void MainManager::ShowStorage() {
    if (UiDATETIME) UiDATETIME->SetActive(false);
    Burst(BSTORAGE);
    SetText(MenuTitle, Word("ITEM"));
    SetText(BSTORAGEtext, Word("CLOSE"));
    LockStorageButton(false);
    StartCoroutine(WaitEvent(0.5f));
    // Kept from before the change, because both the branches and After work from the old state.
    const S from = STATE;
    if (from == S::STORY) {
        if (Ref<CityManager> city = ComponentOf<CityManager>(City)) {
            city->ReleaseEvent();
            city->LeftAwayD(true);
        }
        if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->DownStorage();
        for (const Ref<GameObject>& c : McUiPrefabs)
            if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) card->DownStorage(card->SEQ);
    } else if (from == S::DUNGEON) {
        SetDungeonAsideForStorage(true);
    }
    STATE = MenuStates::After(Change::ShowStorage, from);

    if (ItemStroage) Destroy(ItemStroage);  // one storage screen at a time
    ItemStroage = Instantiate(ItemStoragePrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    if (!ItemStroage) return;
    // The screen is built at x 1200 without input, filled by TouchUSE and then moved to x 0, so it
    // is not in its open place or touchable while half set up.
    ItemStroage->transform()->localPosition = kStorageClosed;
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(ItemStroage)) group->interactable = false;
    Ref<ItemStorageManager> storage = ComponentOf<ItemStorageManager>(ItemStroage);
    if (storage && storage->BSHOPCLOSE) storage->BSHOPCLOSE->SetActive(false);
    if (storage) storage->TouchUSE();
    ItemStroage->transform()->localPosition = kStorageOpen;
    OkStorage();
}

// Unlike ShowStorage this hides CanvasButton as well; CloseStorage shows it again for the two shop
// states. From a state other than STORY or DUNGEON the view behind stays as it is and only the
// shop opens over it.
void MainManager::ShowShop(const std::vector<int>& items, bool sellflg) {
    if (CanvasButton) CanvasButton->gameObject()->SetActive(false);
    if (UiDATETIME) UiDATETIME->SetActive(false);
    SetText(MenuTitle, Word("SHOP"));
    SetText(BSTORAGEtext, Word("CLOSE"));
    LockStorageButton(false);
    StartCoroutine(WaitEvent(0.2f));
    const S from = STATE;
    if (from == S::STORY || from == S::DUNGEON) {
        if (from == S::STORY) {
            if (Ref<CityManager> city = ComponentOf<CityManager>(City)) {
                city->ReleaseEvent();
                city->StartCoroutine(city->LeftAway(0.01f, true));
            }
            if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->DownStorage();
            for (const Ref<GameObject>& c : McUiPrefabs)
                if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) card->DownStorage(card->SEQ);
        } else {
            SetDungeonAsideForStorage(false);
        }
        // Hidden after the branch above has asked the pieces to move down. CloseStorage makes them
        // active again before UpStorage is called on them.
        if (UcUi) UcUi->SetActive(false);
        for (const Ref<GameObject>& c : McUiPrefabs)
            if (c) c->SetActive(false);
    }
    STATE = MenuStates::After(Change::ShowShop, from);

    // items is captured by reference, which holds because OpenShopScreen calls fill before it
    // returns. A fill kept for later would need a copy of the list.
    OpenShopScreen([&items, sellflg](ItemStorageManager& storage) {
        storage.SetShop(items, sellflg);
        storage.TouchShopDefault();
    });
}

// Takes the dungeon steps without testing the state, so it expects a dungeon to be running: with
// no director, SetDungeonAside logs an error. There is no branch for the town.
void MainManager::ShowBox() {
    if (CanvasButton) CanvasButton->gameObject()->SetActive(false);
    if (UiDATETIME) UiDATETIME->SetActive(false);
    SetText(MenuTitle, Word("GEAR BOX"));
    SetText(BSTORAGEtext, Word("CLOSE"));
    LockStorageButton(false);
    StartCoroutine(WaitEvent(0.2f));
    STATE = MenuStates::After(Change::ShowBox, STATE);
    SetDungeonAsideForStorage(false);
    if (UcUi) UcUi->SetActive(false);
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (c) c->SetActive(false);

    OpenShopScreen([](ItemStorageManager& storage) {
        storage.SetBox();
        storage.TouchBoxDefault();
    });
}

void MainManager::CloseStorage() {
    // The storage's own close controls leave the bottom bar's toggles as they were; the bar starts over here.
    if (Ref<::ButtonManager> buttons =
            ComponentOf<::ButtonManager>(ButtonManager ? ButtonManager : GameObject::Find("ButtonManager"))) {
        buttons->Storyflg = true;
        buttons->StorageFlg = false;
    }
    // Must come before the rest, which uses ItemStroage without testing it again.
    if (!ItemStroage) {
        Debug::Log("MainManager.CloseStorage: no storage is open");
        return;
    }
    if (Ref<BackManager> back = ComponentOf<BackManager>(GameObject::Find(BackManager::kObjectName)))
        back->TouchClose(BackManager::ECLOSE::STORAGE);
    if (UiDATETIME) UiDATETIME->SetActive(true);
    SetText(BSTORAGEtext, Word("ITEM"));
    StartCoroutine(SEPlayMove());
    StartCoroutine(WaitEvent(0.5f));
    ShowTitle(false, "");
    // The plain storage left the bar in view, so its button shows the touch effect. A shop or box
    // had hidden the bar, the vessel and the cards, and they are made active here before the steps
    // further down move them.
    if (STATE != S::STORY_SHOP && STATE != S::DUNGEON_SHOP) {
        Burst(BSTORAGE);
    } else {
        if (CanvasButton) CanvasButton->gameObject()->SetActive(true);
        if (UcUi) UcUi->SetActive(true);
        for (const Ref<GameObject>& c : McUiPrefabs)
            if (c) c->SetActive(true);
        // The room object's talk that opened the shop or box goes on to its next line.
        if (STATE == S::DUNGEON_SHOP)
            if (Director d = FindDirector(City); d.bm && d.bm->DUNGEONTALK) d.bm->NextBehavior();
    }
    const S from = STATE;  // read again: the talk may have moved on
    if (from == S::STORY_ITEM || from == S::STORY_SHOP) {
        SetText(MenuTitle, Word("STORY"));
        if (Ref<CityManager> city = ComponentOf<CityManager>(City)) city->Show(false, true, false);
        if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->UpStorage();
        for (const Ref<GameObject>& c : McUiPrefabs) {
            Ref<McUiManager> card = ComponentOf<McUiManager>(c);
            if (!card) continue;
            card->UpStorage(card->SEQ);
            if (card->UiTOUCH) card->UiTOUCH->SetActive(false);
            if (card->UiTOUCHUSEPANEL) card->UiTOUCHUSEPANEL->SetActive(false);
        }
        if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(ItemStroage)) group->interactable = false;
    } else if (from == S::DUNGEON_ITEM || from == S::DUNGEON_SHOP) {
        // The scene and the status strip come back first; then the cards, brought up for the
        // storage, are sent out to x 1200.
        BringDungeonBack();
        StartCoroutine(DungeonBattleHide());
    }
    // Written before DestroyStorage, whose delayed check of the storage button reads STATE.
    STATE = MenuStates::After(Change::CloseStorage, from);
    // Moved aside first, so the screen is out of its open place even if Destroy takes effect
    // later.
    ItemStroage->transform()->localPosition = kStorageClosed;
    DestroyStorage();
}

// Does its own return steps for the dungeon, so a missing director is passed over without the
// error BringDungeonBack would log. The dungeon branch hides the counters, while the town branch
// puts the cards back in their row. Another state gets the common part alone.
void MainManager::CloseShop() {
    if (UiDATETIME) UiDATETIME->SetActive(true);
    StartCoroutine(WaitEvent(0.2f));
    LockButton(true);
    const S from = STATE;
    if (from == S::DUNGEON_SHOP) {
        Director d = FindDirector(City);
        if (d.bm && d.bm->UiDUNGEON) d.bm->UiDUNGEON->SetActive(true);
        if (d.bm) {
            d.bm->PlayRoomSelect();
            d.bm->SetDungeonStatusUI();
        }
        SetText(MenuTitle, "");
        SetTownAlpha(City);
        if (d.scene) d.scene->transform()->localPosition = {0, 0, 0};
        ShowCounters(false);
    } else if (from == S::STORY_SHOP) {
        SetText(MenuTitle, Word("STORY"));
        if (Ref<CityManager> city = ComponentOf<CityManager>(City)) city->Show(false, true, false);
        PlaceCards();
    }
    STATE = MenuStates::After(Change::CloseShop, from);
}

void MainManager::Equip() {
    Burst(BEQUIPMENTSTORY);
    StartCoroutine(WaitEvent(0.5f));
    if (UiDATETIME) UiDATETIME->SetActive(false);
    ShowTitle(true, "EQUIP");
    const bool reserveflg = ReserveScan();
    const S from = STATE;
    // In another state only the title, the reserve scan and the short input lock have happened: no
    // buttons are locked, the cards do not move and STATE stays as it was.
    if (from != S::STORY && from != S::DUNGEON) return;
    SetText(MenuTitle, Word("EQUIP"));
    SetText(BEQUIPMENTSTORYtext, Word("CLOSE"));
    // BEQUIPMENTSTORY is left out, so it stays usable while it reads CLOSE.
    for (const Ref<GameObject>& b : {BACTION, BSTORAGE, BOPTION}) SetInteractable(b, false);
    if (from == S::STORY) {
        if (Ref<CityManager> city = ComponentOf<CityManager>(City)) {
            city->ReleaseEvent();
            city->HideLeft();
        }
    } else {
        // The same steps as SetDungeonAsideForStorage, but with PlaceCards where that method
        // starts DownDungeonStorage: here the cards go into their row instead of down.
        SetDungeonAside(true);
        if (Ref<::CharaManager> charas = ComponentOf<::CharaManager>(CharaManager))
            for (const auto& c : charas->charaDatas) UpdateStatus(c);
        UpdateStatusU();
        PlaceCards();
        ShowCounters(true);
    }
    STATE = MenuStates::After(Change::Equip, from);
    // the equip tail
    if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->Up();
    if (Ref<UtsuwaManager> soul = ComponentOf<UtsuwaManager>(UcUi)) soul->ChangeEquip = true;
    StartCoroutine(SEPlayMove());
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) {
            // Stays true on the vessel and the cards until Story clears it.
            card->ChangeEquip = true;
            card->Up(reserveflg);
        }
}

// The way back from Equip. STORY_EQUIP shows the town again and DUNGEON_EQUIP the dungeon; the
// lowering of vessel and cards and the clearing of ChangeEquip run whatever the state was.
void MainManager::Story() {
    Burst(BEQUIPMENTSTORY);
    StartCoroutine(WaitEvent(0.5f));
    if (UiDATETIME) UiDATETIME->SetActive(true);
    if (UiRESERVE) UiRESERVE->SetActive(false);
    ShowTitle(false, "");
    const S from = STATE;
    // Shared by both branches: it frees the three buttons Equip locked and the mission button,
    // whose group also returns to full alpha.
    auto barUnlock = [this] {
        StartCoroutine(WaitEvent(0.1f));
        for (const Ref<GameObject>& b : {BACTION, BSTORAGE, BOPTION, UiMISSION_BUTTON}) SetInteractable(b, true);
        if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(UiMISSION_BUTTON)) group->alpha = 1;
    };
    if (from == S::STORY_EQUIP) {
        SetText(MenuTitle, Word("STORY"));
        SetText(BEQUIPMENTSTORYtext, Word("EQUIP"));
        Ref<CityManager> city = ComponentOf<CityManager>(City);
        if (city) city->ReleaseEvent();
        barUnlock();
        if (city) city->Show(false, true, false);
    } else if (from == S::DUNGEON_EQUIP) {
        BringDungeonBack();
        SetText(BEQUIPMENTSTORYtext, Word("EQUIP"));
        barUnlock();
        // The dungeon shows its own status strip, so the cards and counters leave the screen here,
        // while the town branch keeps them.
        BattleHide();
    }
    STATE = MenuStates::After(Change::Story, from);
    if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->Down();
    if (Ref<UtsuwaManager> soul = ComponentOf<UtsuwaManager>(UcUi)) soul->ChangeEquip = false;
    StartCoroutine(SEPlayMove());
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) {
            card->ChangeEquip = false;
            card->Down();
        }
}

// Closes the wide view and returns to the row of cards; STATE is not touched. Clearing EquipOpen
// is what lets TouchStatus and TouchStatusU open the view again.
void MainManager::TouchDefaultEquip() {
    SetReserveUI();
    ShowTitle(true, "EQUIP");
    EquipOpen = false;
    StartCoroutine(WaitEvent(0.2f));
    if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) {
        // The same place as kVesselX in menu/MainManagerScreen.cpp, which is private to that file,
        // so the two must change together. PlaceCards passes that x to the vessel's Left at the
        // end.
        Place(UcUi, -395);
        vessel->FadeInButton(true);
    }
    if (Ref<StatusWideViewManager> view = ComponentOf<StatusWideViewManager>(StatusWideView)) view->Right();
    StartCoroutine(SEPlayMove());
    PlaceCards();
}
