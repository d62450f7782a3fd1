#pragma once
// The tap-to-use panel on a party member's battle card: while a battle item is selected in the storage
// window, a tap on it uses that item on the card's member.
#include "engine/scene/Behaviour.h"

class UseItemManager : public Behaviour {
public:
    Ref<GameObject> ITEMBUTTON;  // the storage entry whose item is in use; none while no item waits
    int SEQ = 0;                 // the member (party position)
    Ref<GameObject> LAMP;

    void Touch();
};
