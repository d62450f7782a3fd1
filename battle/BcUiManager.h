#pragma once
// Cards on the table (cards/): the battle card of one actor, only the parts the card layer uses (the deck
// counter, the incoming bad-status count, the shown HP, the deck widget and the reload prompt). A stand-in
// until the battle HUD's own declaration is merged; bodies in battle/BattleManagerCardStubs.cpp.
#include "engine/scene/Behaviour.h"

class Text;

class BcUiManager : public Behaviour {
public:
    Ref<GameObject> battleManager;
    int SEQ = 0;
    Ref<Text> UiINFO, UiReciveAddData;
    int HP = 0;
    Ref<GameObject> UiDECK, TOUCHRELOADFX;
    bool RELOADFLG = false;  // the reload prompt is showing
    Ref<GameObject> UiABIFOCUS;

    void SetSEQ();
    void PlayTOUCHRELOAD();
    void StopTOUCHRELOAD();
};
