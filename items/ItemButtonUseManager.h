#pragma once
// One item's button in the battle storage's list. Declared with what the card choice reaches; its
// operations log and do nothing until the battle storage is built.
#include "engine/scene/Behaviour.h"
#include "items/records/ItemData.h"

class ItemButtonUseManager : public Behaviour {
public:
    ITEM::ItemData Item_;  // the item this button uses

    // Closes the card choice the button opened; `clearhand`: the hand changed and is tidied up.
    void RetrunChoiceSB(bool clearhand);
};
