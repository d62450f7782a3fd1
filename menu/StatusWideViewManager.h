#pragma once
// The equipment and status wide view. Declared so far with the two limits the item factory asks when it
// switches a new art or ability on; the view itself comes with the main menu.
#include "engine/scene/Behaviour.h"

class StatusWideViewManager : public Behaviour {
public:
    // Whether `select_item_slot` more ability slots fit: the switched-on abilities learned by `id` plus them
    // stay within that member's ABI_SLOT. False when the save record has no such member.
    bool CheckSlotMax(int id, int select_item_slot);
    // Whether one more art learned by `id` may be switched on (fewer than GameManager.GetArtsMax are).
    bool CheckUNMax(int id);
};
