#pragma once
// The main-menu controller on the object "MainManager". Declared so far: what the back key, entering play
// and the return to the title reach; its operations log and do nothing until the main menu is built.
#include "cutscenes/records/ECUTID.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

class MainManager : public Behaviour {
public:
    Ref<GameObject> ItemStroage;  // the item storage screen while it is open
    Ref<GameObject> City;         // the town object (carries CityManager)
    Ref<GameObject> UiTUTORIAL_STEPINFO;  // the tutorial step panel
    Ref<GameObject> UiMISSION_BUTTON;
    Ref<::Canvas> CanvasButton;           // the bottom-bar button canvas
    Ref<CanvasGroup> UiFADE;              // the black cover the cut scenes darken and clear
    bool DUNGEON_RESUME_FLG = false;
    bool DUNGEON_CHECK_RESUME_FLG = false;

    void CloseMission();
    void CloseStorage();
    // Fades the menu's fade panel in over `fadein` s, holds it `wait` s, then fades it out.
    Routine ForceFade(float fadein, float wait);
    // Enters play from the loaded record: party, decks and the town.
    void StartMain();
    // Takes the menu and the town away on the return to the title.
    Routine GoTitle();
    // Whether the cut is in the save record's cleared list (the record on "ItemManager").
    bool IsCLEARCUT(CUT::ECUTID cUTID);
};

Ref<GameObject> MakeMainManager();
