#pragma once
// The equipment and status wide view. Declared so far with the two limits the item factory asks when it
// switches a new art or ability on, and the slot the cards open; the view itself is built later.
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "menu/records/EquipMenu.h"

class StatusWideViewManager : public Behaviour {
public:
    int ID = 0;   // the character whose slots are shown
    int SEQ = 0;  // the card's party position; 4 for the vessel
    MAIN::EquipMenu MENU = MAIN::EquipMenu::MW;
    std::int64_t SELECTUID = 0;   // the item of the slot the view opens on
    Ref<GameObject> PanelStatus;  // the status sheet (StatusManager)

    // The view's own moves come with the wide view; until then they log.
    void SetClear();
    void Left();
    void Right();
    // Whether `select_item_slot` more ability slots fit: the switched-on abilities learned by `id` plus them
    // stay within that member's ABI_SLOT. False when the save record has no such member.
    bool CheckSlotMax(int id, int select_item_slot);
    // Whether one more art learned by `id` may be switched on (fewer than GameManager.GetArtsMax are).
    bool CheckUNMax(int id);
};
