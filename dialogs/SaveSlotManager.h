#pragma once
// The save-slot screen on UiSAVESLOT. Only what the shell's openers and the back key reach is declared so
// far; its operations log and do nothing until the screen is built.
#include "engine/scene/Behaviour.h"

class SaveSlotManager : public Behaviour {
public:
    bool SLFLG = false;                  // save mode (false: load mode)
    Ref<GameObject> UiLANGUAGE_BUTTON;   // the screen's language button

    void Open(bool main, bool soul, bool ending);
    void TouchClose();
    void TouchLockSwitch(bool flg);
    void Clear(int slot);
};

// The save-slot screen's canvas "UiSAVESLOT".
Ref<GameObject> MakeSaveSlotManager();
