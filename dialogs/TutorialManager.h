#pragma once
// The reference window in the navi window (tutorials, missions, enemy library, dictionary). Declared so far
// with what the main menu calls; its tabs log and do nothing until the window is built.
#include "engine/scene/Behaviour.h"

class TutorialManager : public Behaviour {
public:
    bool CHEKC_FLG = false;  // opened by the event director's navi check

    void Open();
    void OpenMission();
    void OpenLibrary();
    void OpenDictionary();
    // Clears CHEKC_FLG.
    void Close();
};
