#pragma once
// One entry of the save-slot screen: its summary widgets and the touch that decides what to ask.
#include "engine/audio/AudioClip.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SaveSlotManager;

class SlotManager : public Behaviour {
public:
    int SLOT = 1;
    bool EMPTY = true;
    Ref<Text> UiSLOT, UiPLAYCOUNT, UiDATE, UiTIME, UiSOUL, UiSF, UiRF, UiYEN, UiPLAYTIME, UiEMPTY, UiCHARA,
        UiEVENT_NAME;
    Ref<GameObject> UiSFICON, UiRFICON, UiYENICON;
    Ref<GameObject> UiEVENT_IMAGEA, UiEVENT_IMAGEB, UiEVENT_IMAGEC, UiEVENT_IMAGED;
    Ref<GameObject> UiCLEARMARK;
    Ref<GameObject> UiCHARAPANEL;  // one face card per party member
    Ref<Image> UiSELECTED;         // the selection frame; blinks on the current slot (its Blinker)
    Ref<ParticleSystem> TOUCHFX;   // the burst a touch shows
    AudioClipPtr moveSE;
    Ref<GameObject> UiSAVESLOT;

    void Touch();
    // The frame of the current slot blinks; any other holds its colour at alpha 1.
    void SetFrame(bool current);
    void MOVE_SE();
    // What a touch asks, by the screen's mode and this entry (the first row that holds).
    Routine Decide();
};
