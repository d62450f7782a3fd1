#include "menu/MainManager.h"

#include <string>

#include "battle/CharaManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/ButtonManager.h"
#include "menu/McUiManager.h"
#include "menu/UcUiManager.h"
#include "menu/rules/MapReturnStep.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"

::GameManager* MainManager::Shell() const { return LongLived::Shell(GameManager).get(); }

::SoulData* MainManager::Record() const { return LongLived::Record(ItemManager).get(); }

std::string MainManager::Word(const std::string& key) const { return LongLived::Word(Shell(), key); }

void MainManager::SetUp() {
    ItemManager = GameObject::Find("ItemManager");
    CharaManager = GameObject::Find(::CharaManager::kObjectName);
    if (!ButtonManager) ButtonManager = GameObject::Find("ButtonManager");
    if (Ref<::ButtonManager> buttons = ComponentOf<::ButtonManager>(ButtonManager)) buttons->Set();
    // The buttons go back where they were authored whenever the map is shown.
    if (BEQUIPMENTSTORY) BEQUIPMENTSTORY_DEFALUT_POS = BEQUIPMENTSTORY->transform()->localPosition;
    if (BSTORAGE) BSTORAGE_DEFALUT_POS = BSTORAGE->transform()->localPosition;
    if (BOPTION) BOPTION_DEFALUT_POS = BOPTION->transform()->localPosition;
    if (UiMISSION_BUTTON) UiMISSION_BUTTON->SetActive(false);
    if (UiMISSION_WINDOW) UiMISSION_WINDOW->SetActive(false);
    if (UiRESERVE) UiRESERVE->SetActive(false);
}

void MainManager::StartMain() {
    MAPALLFLG = false;
    STATE = ESTATE::STORY;
    Ref<CityManager> city = ComponentOf<CityManager>(City);
    if (city && city->UiREST) city->UiREST->SetActive(false);

    GameManager = GameObject::Find(::GameManager::kObjectName);
    ::GameManager* gm = Shell();
    ::SoulData* record = Record();
    if (!gm || !record) {
        Debug::LogError("MainManager.StartMain: no shell or save record to enter play with");
        return;
    }
    const bool newGame = !record->ITEM_INIT;
    Debug::Log(std::string("MainManager.StartMain: ") + (newGame ? "a new game" : "a saved play-through"));
    if (newGame) {
        gm->SwitchFLG_Main(true);
    } else {
        gm->SwitchFLG_Main(false);
        gm->PlayBGM(record->DUNGEON_FLG);
    }
    record->STOP_PLAYTIME_FLG = false;
    record->StartCoroutine(record->StartPlayTime());

    if (Ref<::Canvas> canvas = ComponentOf<::Canvas>(SceneCanvas)) canvas->sortingOrder = 0;
    ButtonManager = GameObject::Find("ButtonManager");
    if (Ref<::ButtonManager> buttons = ComponentOf<::ButtonManager>(ButtonManager)) {
        buttons->Storyflg = true;
        if (buttons->DebugControls) buttons->DebugControls->SetActive(gm->DEBUG_MODE);
    }
    if (MenuTitle) MenuTitle->text = Word("STORY");
    // A battle lent the bar its target and action labels: the town's come back with the town.
    if (BEQUIPMENTSTORYtext) BEQUIPMENTSTORYtext->text = Word("EQUIP");
    if (BACTIONtext) BACTIONtext->text = Word("SAVE");
    if (BSTORAGEtext) BSTORAGEtext->text = Word("ITEM");
    StartCoroutine(WaitEvent(0.2f));

    if (!StatusWideView) StatusWideView = GameObject::Find("StatusWideView");
    CharaManager = GameObject::Find(::CharaManager::kObjectName);
    Ref<::CharaManager> charas = ComponentOf<::CharaManager>(CharaManager);
    if (!charas) {
        Debug::LogError("MainManager.StartMain: no \"CharaManager\" to build the party with");
        return;
    }
    charas->MakeChara();
    gm->MUTEFLG = record->TOTALEXP == 1;

    if (!newGame) {
        gm->GAMEMODE = record->GAMEMODE;
    } else {
        record->GAMEMODE = gm->GAMEMODE;
        Ref<::ItemManager> factory = ComponentOf<::ItemManager>(ItemManager);
        if (factory && factory->SOULABI) {
            MakeItemArgs flow;
            flow.DirectEquipPart = EquipMenu::SB5;
            factory->MakeItem(factory->SOULABI->item, flow);
        } else {
            Debug::LogError("MainManager.StartMain: no default soul-flow ability for the vessel");
        }
        charas->MakeInitItem();
        if (factory) factory->MakeDefaultEquip(charas->charaDatas);
        record->ITEM_INIT = true;
    }
    charas->MakeDeck(newGame);
    CharaInit(false);

    if (CanvasButton) {
        CanvasButton->overrideSorting = true;
        CanvasButton->sortingOrder = 3;
    }
    if (BEQUIPMENTSTORYtext) BEQUIPMENTSTORYtext->text = Word("EQUIP");
    if (BACTIONtext) BACTIONtext->text = Word("SAVE");
    if (BSTORAGEtext) BSTORAGEtext->text = Word("ITEM");
    LockButton(true);
    MainShow(newGame, false, !newGame);
}

void MainManager::MainShow(bool first, bool bterminate, bool loadorcontinue) {
    (void)bterminate;  // the callers tell it, nothing reads it
    Debug::Log(std::string("MainManager.MainShow(") + (first ? "first" : "") + (loadorcontinue ? " loaded" : "") + ")");
    if (BEQUIPMENTSTORY) BEQUIPMENTSTORY->transform()->localPosition = BEQUIPMENTSTORY_DEFALUT_POS;
    if (BSTORAGE) BSTORAGE->transform()->localPosition = BSTORAGE_DEFALUT_POS;
    if (BOPTION) BOPTION->transform()->localPosition = BOPTION_DEFALUT_POS;
    if (UiDATETIME) {
        UiDATETIME->SetActive(true);
        UiDATETIME->transform()->localPosition = {209, -407, 0};
    }
    if (MenuTitle) MenuTitle->text = Word("STORY");
    // A battle lent the bar its target and action labels: the town's come back with the town.
    if (BEQUIPMENTSTORYtext) BEQUIPMENTSTORYtext->text = Word("EQUIP");
    if (BACTIONtext) BACTIONtext->text = Word("SAVE");
    if (BSTORAGEtext) BSTORAGEtext->text = Word("ITEM");
    StartCoroutine(WaitEvent(0.2f));
    PlaceCards();
    ShowCounters(true);

    ::SoulData* record = Record();
    ::GameManager* gm = Shell();
    Ref<CityManager> city = ComponentOf<CityManager>(City);
    if (!record) {
        Debug::LogError("MainManager.MainShow: no save record");
        return;
    }
    if (city) {
        city->PrevAdress = record->aDRESS;
        city->Show(true, false, record->DUNGEON_FLG || DUNGEON_RESUME_FLG);
        if (first) city->ForceEV(EV::EFORCEEVENT::OPENING);
    }
    StartCoroutine(WaitInteractable(1.0f));
    if (city) city->UpdateEnv(record->HOUR, 0);

    switch (ChooseMapReturnStep(first, loadorcontinue, record->DUNGEON_FLG, DUNGEON_RESUME_FLG)) {
        case MapReturnStep::ReenterDungeon:
            if (city) city->LoadDungeonEV(record->CURRENT_EVENTID, true);
            break;
        case MapReturnStep::ResumeDungeon:
            DUNGEON_RESUME_EVENT_ID = 0;
            if (city && city->BPrefab) {
                Destroy(city->BPrefab);
                city->BPrefab = {};
            }
            if (city) city->LoadDungeonEV(record->CURRENT_EVENTID, true);
            break;
        case MapReturnStep::Autosave:
            Debug::Log("マップ上オートセーブ開始!");
            // Off the frame: the map comes up while the slot goes to disk.
            if (gm)
                gm->SaveInBackground(9, [](bool saved) {
                    if (saved)
                        Debug::Log("マップ上オートセーブ完了!");
                    else
                        Debug::LogError("MainManager.MainShow: the automatic save to slot 9 failed");
                });
            break;
        case MapReturnStep::Nothing:
            break;
    }

    if (!record->DUNGEON_FLG) {
        if (IsCLEARCUT(CUT::ECUTID::RAMP_EXIT) && !IsTutorial(ECONFIRM::TR_MAIN))
            StartCoroutine(ShowTR_A(ECONFIRM::TR_MAIN, Word("-エリアマップがめんのみかた-")));
        if (IsCLEARCUT(CUT::ECUTID::IZUNA) && !IsTutorial(ECONFIRM::TR_MAIN_1))
            StartCoroutine(ShowTR(ECONFIRM::TR_MAIN_1, Word("-きゅうそく-")));
    }

    for (const Ref<GameObject>& b : {BOPTION, BACTION, BSTORAGE, BEQUIPMENTSTORY, UiMISSION_BUTTON})
        if (b) b->SetActive(true);
    SetInteractable(UiMISSION_BUTTON, true);
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(UiMISSION_BUTTON)) group->alpha = 1;
}

Ref<GameObject> MakeMainManager() {
    Ref<GameObject> object = GameObject::Create(MainManager::kObjectName);
    object->AddComponent<MainManager>();
    return object;
}
