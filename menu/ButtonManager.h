#pragma once
// The button hub on the object "ButtonManager". Declared so far: the title's start button and what the back
// key reaches.
#include "engine/scene/Behaviour.h"

class ButtonManager : public Behaviour {
public:
    int DebugChangeCount = 0;
    bool Storyflg = false;
    bool StorageFlg = false;

    // The title's start button.
    void TouchMainBtn();
    void TouchEquip_Story();
};

Ref<GameObject> MakeButtonManager();
