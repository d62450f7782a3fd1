#pragma once
// The main-menu controller on the object "MainManager": it enters play after a slot is loaded, shows the town
// map with the party's cards, keeps the menu state every screen tests, and opens and closes the equipment
// view, the item storage, the shop and the gear box over the town or a dungeon. Other components find it by
// name and read and write its fields directly.
//   MainManager.cpp             set-up, entering play, the map view
//   MainManagerTransitions.cpp  the state changes and the button locks
//   MainManagerScreen.cpp       the timed input locks, the fade, the title bars, the card moves
//   MainManagerProgress.cpp     cleared cuts, tutorials, the mission lamp and the navi window
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "dialogs/records/ECONFIRM.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoRef.h"
#include "menu/records/ESTATE.h"
#include "menu/records/EquipMenu.h"
#include "world/records/Event.h"

struct CData;
struct CharaObject;
class Sprite;
class GameManager;
class ItemStorageManager;
class SoulData;
class Text;

class MainManager : public Behaviour {
public:
    using ESTATE = MENU::ESTATE;
    using EquipMenu = MAIN::EquipMenu;
    static constexpr const char* kObjectName = "MainManager";

    // ---- hubs ----
    Ref<GameObject> GameManager, ItemManager, CharaManager, ButtonManager;

    // ---- the menu canvas and the pieces it moves ----
    Ref<GameObject> SceneCanvas;  // its canvas group is the input lock of WaitEvent
    Template McUiPrefab{"McUi"}, UcUiPrefab{"UcUi"}, SWVUiPrefab{"StatusWideView"}, ItemStoragePrefab{"ItemStorage"};
    std::vector<Ref<GameObject>> McUiPrefabs;  // the live party cards; the index is the party position
    std::vector<Ref<GameObject>> CHARs;        // the menu characters
    Ref<GameObject> UcUi;                      // the vessel card
    Ref<GameObject> StatusWideView;            // the equipment and status wide view
    Ref<GameObject> ItemStroage;               // the storage screen while it is open
    Ref<GameObject> City;                      // the town object (carries CityManager)
    Ref<GameObject> YenCounter, SFCounter;     // the money and soul-fragment counters
    int PARTYCNT = 0;

    // ---- the bottom bar, the heading and the title bars ----
    Ref<::Canvas> CanvasButton;  // the bottom bar's canvas
    Ref<GameObject> BACTION, BEQUIPMENTSTORY, BSTORAGE, BOPTION;
    Ref<Text> BACTIONtext, BEQUIPMENTSTORYtext, BSTORAGEtext;
    Vector3 BEQUIPMENTSTORY_DEFALUT_POS{-364, -900, -50};
    Vector3 BSTORAGE_DEFALUT_POS{364, -900, -50};
    Vector3 BOPTION_DEFALUT_POS{461, 1000, -50};
    Ref<Text> MenuTitle;  // "STORY", "EQUIP", "ITEM", "SHOP", "GEAR BOX" through the word table; empty in a dungeon
    Ref<GameObject> UiTITLE, UiTITLE_SUB, UiTITLE_SUB2;
    Ref<Text> UiTITLE_TEXT, UiTITLE_SUB_TEXT, UiTITLE_SUB2_TEXT, UiTITLE_SUB3_TEXT;
    Ref<GameObject> UiDATETIME;  // the clock panel
    Ref<CanvasGroup> UiFADE;     // the full-screen fade panel, also darkened by the town and the cut scenes

    // ---- mission button, navi window, tutorials, reserve ----
    Ref<GameObject> UiMISSION_BUTTON, MissionInfoLamp;
    Ref<GameObject> UiMISSION_WINDOW, MissionContent, LibraryInfoButton, textNODATA;
    Ref<GameObject> UiTUTORIAL;           // the reference window (TutorialManager)
    Ref<GameObject> UiTUTORIAL_STEPINFO;  // the tutorial step banner
    Ref<GameObject> UiRESERVE, UiRESERVEIMAGE;

    // ---- state ----
    ESTATE STATE = ESTATE::STORY;
    bool EquipOpen = false;  // a slot list of the wide view is open
    int SelectSEQ = 0;
    bool CutSceneFLG = false;  // the next or running event is a cut scene
    bool SAVE_FLG = false;     // the slot screen is open over the menu
    bool MAPALLFLG = false;
    bool WaitTouchItemUse = false;
    bool DUNGEON_RESUME_FLG = false;
    bool DUNGEON_CHECK_RESUME_FLG = false;
    int DUNGEON_RESUME_EVENT_ID = 0;
    int DUNGEON_RESUME_FLOOR = 0;
    bool DUNGEON_EXPRESS_TERMINATE_FLG = false;

    // The set-up at creation, once the scene has wired the pieces: hubs, the buttons' authored places, the
    // mission button, the navi window and the reserve panel hidden.
    void SetUp();

    // ---- entering play and the map view ----
    void StartMain();
    void MainShow(bool first, bool bterminate, bool loadorcontinue);
    // Recreates the wide view and the vessel card, then the party cards.
    void CharaInit(bool ucuiremake);
    void CharaInit(int ID);
    void UpdateStatus(std::shared_ptr<CData> C);
    void UpdateStatusU();
    void ChangeReserve(int ID);
    void UpdateReserve(int ID);
    void SetReserveUI();

    // ---- transitions ----
    void ShowStorage();
    void ShowShop(const std::vector<int>& items, bool sellflg);
    void ShowBox();
    void CloseStorage();
    void CloseShop();
    void Equip();
    void Story();
    void TouchDefaultEquip();
    void LockButton(bool flg);
    void LockStorageButton(bool flg);

    // ---- screen moves and timed locks ----
    Routine WaitEvent(float wait);
    Routine WaitInteractable(float wait);
    Routine WaitLockStorage();
    // The fade panel comes up over `fadein` s, stays `fadeout` s, then clears over 1 s.
    Routine ForceFade(float fadein, float fadeout);
    void ShowTitle(bool flg, const std::string& msg, const std::string& subA = {}, const std::string& subB = {});
    Routine ShowTitleSUB(bool flg, float y, Ref<GameObject> UI, Ref<Text> text, std::string msg);
    Routine SEPlayMove();
    Routine SEPlaySelected();
    void BattleHide();
    // Gives a menu character its own menu skin ("Animations/" + ID + "M") over the shared clips.
    void SetAnimation(Ref<GameObject> chara);
    Routine DownDungeonStorage();
    void DownDungeonUI();
    Routine DungeonBattleHide();
    void OkStorage();
    void DestroyStorage();
    // Takes the cards, the vessel card and the wide view away on the return to the title.
    Routine GoTitle();
    void InitMcUiCanvas(int i);
    void InitUcUiCanvas();
    void InitSWVCanvas();
    void TouchStatus(int seq, EquipMenu menu, int ID);
    void TouchStatusU(EquipMenu menu);
    void TouchStatusSAME(int seq, EquipMenu menu, int ID);

    // ---- progress, tutorials, the navi window ----
    // Whether the cut is in the save record's cleared list.
    bool IsCLEARCUT(CUT::ECUTID cUTID);
    bool IsTutorial(ECONFIRM eCONFIRM);
    void AddTutorial(ECONFIRM e);
    Routine ShowTR(ECONFIRM eCONFIRM, std::string msg);
    Routine ShowTR_A(ECONFIRM eCONFIRM, std::string msg);
    void SwitchMissionLamp(bool flg);
    void TouchMission();
    void OpenMission(bool navipush);
    void OpenMission_DirectMission();
    void CloseMission();

    // ---- soul-driver sync rates (menu/MainManagerSyncRates.cpp) ----
    // The sync rate (percent) of character `ID` with the soul driver whose inventory copy has `UID`; 0 for a
    // driver no longer owned.
    float GetSyncRate(std::int64_t UID, int ID);
    // Raises C's rate with the driver C wears by `Sync` points, on both copies, at most 100.
    void UpdateSyncrate(CData& C, float Sync);
    // One over-sync reward of the catalogue driver `itemid` (a 29 in 1000 draw), or none.
    ITEM::ItemMonoRef GetOverSyncBonus(int itemid);

    // ---- the party cards, the vessel card, the status sheet and item use (menu/MainManagerCards.cpp) ----
    Template charPrefab{"MenuChara"};         // the menu character over each member card (carries Status)
    std::shared_ptr<const CharaObject> COBJ;  // the character templates (faces); taken from CharaManager
    // Takes the item off whoever wears it (a member or the vessel), on both copies, and empties the card's
    // button of that slot.
    void RefreshEquip(ITEM::ItemData& item);
    // A member's stats and deck rebuilt from its equipment (HP and SP kept), then its card redrawn.
    void UpdateStatusProcedure(std::shared_ptr<CData> c);
    // The vessel card's buttons from the vessel's equipment.
    void SetVesselSlots();

private:
    void BuildMemberCard(size_t index, const std::shared_ptr<CData>& rec);
    void PadWithDummies();
    std::shared_ptr<Sprite> FaceOf(int ID);

public:
    // ---- the field storage, shop and gear box ----
    // A town shop event: its goods, and the shop buys from the party too.
    void ShowShop(const EV::Event& ev);

    // ---- the equipment and status wide view ----

    // ---- the battle's card pickers and item list ----

    // ---- options, tutorial pages and the reference window ----

    // ---- dungeons ----

    // ---- the chase ----

public:
private:
    // The word table's text for `key` in the current language (the key itself without a shell).
    std::string Word(const std::string& key) const;
    ::GameManager* Shell() const;
    ::SoulData* Record() const;
    void SetInteractable(const Ref<GameObject>& button, bool on);
    void Place(const Ref<GameObject>& piece, float x);
    void PlaceCards();
    void ShowCounters(bool on);
    void SetDungeonAside(bool moveScene);
    void SetDungeonAsideForStorage(bool moveScene);
    void OpenShopScreen(const std::function<void(ItemStorageManager&)>& fill);
    void BringDungeonBack();
    bool ReserveScan();
    // The backdrop layers hidden while the dungeon's scene steps aside for the item screen or the equipment
    // view (they sit beside the scene, not in it), shown again when it comes back.
    std::vector<Ref<GameObject>> backdropAside_;
};

// The controller with the set-up it runs at creation; the scene wires the pieces it moves (see MakeMainMenu).
Ref<GameObject> MakeMainManager();
