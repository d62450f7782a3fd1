#pragma once
// The main-menu controller on the object "MainManager". Only what the back key reaches is declared so far;
// its operations log and do nothing until the main menu is built.
#include "cutscenes/ECUTID.h"
#include "engine/scene/Behaviour.h"

class MainManager : public Behaviour {
public:
    Ref<GameObject> ItemStroage;  // the item storage screen while it is open
    Ref<GameObject> City;         // the town object (carries CityManager)

    void CloseMission();
    void CloseStorage();
    // Whether the cut is in the save record's cleared list (the record on "ItemManager").
    bool IsCLEARCUT(CUT::ECUTID cUTID);
};
