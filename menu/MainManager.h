#pragma once
// The main-menu controller on the object "MainManager". Only what the back key reaches is declared so far;
// its operations log and do nothing until the main menu is built.
#include "engine/scene/Behaviour.h"

class MainManager : public Behaviour {
public:
    Ref<GameObject> ItemStroage;  // the item storage screen while it is open
    Ref<GameObject> City;         // the town object (carries CityManager)

    void CloseMission();
    void CloseStorage();
};
