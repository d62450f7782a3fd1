#pragma once
// The director of one town event. Only the battle's item storage is declared so far.
#include "engine/scene/Behaviour.h"

class BattleManager : public Behaviour {
public:
    Ref<GameObject> ItemStorage;  // the battle's item storage window while it exists
};
