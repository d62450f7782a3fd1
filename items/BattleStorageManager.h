#pragma once
// The storage button on a party member's battle card: opens the member's battle items.
#include "engine/scene/Behaviour.h"

class Text;

class BattleStorageManager : public Behaviour {
public:
    int SEQ = 0;     // the member (index in the director's party list)
    Ref<Text> UiBS;  // the uses-left count

    void TouchStorage();
};
