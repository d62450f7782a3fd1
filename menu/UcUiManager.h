#pragma once
// The vessel's card on the main menu. Declared so far with what the main menu moves; its soul-core buttons
// and play time are built later.
#include "engine/scene/Behaviour.h"

class UcUiManager : public Behaviour {
public:
    static constexpr float kStorageDrop = 343;

    int ID = 0;  // the vessel's id (SoulData.ID)

    // Placed at once.
    void Left(float x, float y, float z);
    void DownStorage();
    void UpStorage();
    void DownWindowDungeon();
    void Up();
    void Down();
    void LeftAway();
    void FadeInButton(bool flg);
    void SetLineBase(bool longflg);
};

// The vessel card template "UcUi".
Ref<GameObject> MakeUcUi();
