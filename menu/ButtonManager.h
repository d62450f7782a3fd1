#pragma once
// The button hub on the object "ButtonManager". Only what the back key reaches is declared so far.
#include "engine/scene/Behaviour.h"

class ButtonManager : public Behaviour {
public:
    bool Storyflg = false;
    bool StorageFlg = false;

    void TouchEquip_Story();
};
