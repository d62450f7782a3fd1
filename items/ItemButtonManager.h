#pragma once
// One entry of an equipment-kind list: the gear lists, the party and vessel cards' slot buttons, shop, box,
// sync-bonus and result lists. Declared so far with what the cards' slot buttons use: the worn item's id,
// the slot and the wearer whose sync rate a driver shows. The entry's look (name, icons, amounts, marks)
// and its touches come with the item lists.
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "menu/records/EquipMenu.h"
#include "shell/records/ESORTKEY.h"

class Text;

class ItemButtonManager : public Behaviour {
public:
    std::int64_t UID = 0;  // the item it shows; 0 an empty slot
    MAIN::EquipMenu EQUIPMENU = MAIN::EquipMenu::MW;
    int CHARAID = 0;   // a soul driver's wearer, whose sync rate it shows
    Ref<Text> UiNAME;  // the caption: the item's name, or the slot's when empty

    // Owned-item form: binds the entry to the inventory item with that UID (0 an empty slot). The card
    // slot flag, the sort key, the category and the storage flag shape the entry's look, built later.
    void SetData(std::int64_t uid, MAIN::EquipMenu menu, int type, CSO::ESORTKEY sortkey, bool shop, int category,
                 int charaid, bool storage);
};
