#pragma once
#include <cstdint>
// The main-menu controller on the object "MainManager". Declared so far: what the back key, entering play
// and the return to the title reach; its operations log and do nothing until the main menu is built.
#include <memory>

#include "cutscenes/records/ECUTID.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "menu/records/ESTATE.h"

struct CData;
class Text;

class MainManager : public Behaviour {
public:
    Ref<GameObject> ItemStroage;  // the item storage screen while it is open
    Ref<GameObject> City;         // the town object (carries CityManager)
    Ref<GameObject> StatusWideView;  // the equipment wide view while it is open
    Ref<GameObject> UiTUTORIAL_STEPINFO;  // the tutorial step panel
    Ref<GameObject> UiMISSION_BUTTON;
    Ref<GameObject> UiMISSION_WINDOW;     // the reference window
    bool SAVE_FLG = false;                // the slot screen is open
    Ref<::Canvas> CanvasButton;           // the bottom-bar button canvas
    bool DUNGEON_RESUME_FLG = false;
    bool DUNGEON_CHECK_RESUME_FLG = false;

    void CloseMission();
    void CloseStorage();
    // The sync rate (percent) of character `ID` with the soul driver whose inventory copy has `UID`.
    float GetSyncRate(std::int64_t UID, int ID);
    // Swaps the reserve member with the character `ID` names.
    void ChangeReserve(int ID);
    // Fades the menu's fade panel in over `fadein` s, holds it `wait` s, then fades it out.
    Routine ForceFade(float fadein, float wait);
    // Enters play from the loaded record: party, decks and the town.
    void StartMain();
    // Takes the menu and the town away on the return to the title.
    Routine GoTitle();
    // Whether the cut is in the save record's cleared list (the record on "ItemManager").
    bool IsCLEARCUT(CUT::ECUTID cUTID);

    // ---- what an event's director borrows and sets ----
    using ESTATE = MENU::ESTATE;
    ESTATE STATE = ESTATE::STORY;
    bool CutSceneFLG = false;  // the next or running event is a cut scene
    bool MAPALLFLG = false;
    Ref<GameObject> BACTION, BEQUIPMENTSTORY, BSTORAGE, BOPTION;  // the bottom buttons
    Ref<GameObject> UiDATETIME;                                   // the clock label
    Ref<Text> MenuTitle;
    Ref<GameObject> SceneCanvas;
    void SwitchMissionLamp(bool flg);
    void UpdateStatus(std::shared_ptr<CData> C);
    void UpdateStatusU();
    void MainShow(bool first, bool bterminate, bool loadorcontinue);
};

Ref<GameObject> MakeMainManager();
