#pragma once
// The item storage window. Only what the back key reaches is declared so far; its operations log and do
// nothing until the storage is built.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

class ItemStorageManager : public Behaviour {
public:
    Ref<Image> UiABICLOSEPANEL;  // tap area of the ability choice panel; takes touches while it is open

    void TouchCancelChoiceSB();
    void TouchCloseBattleStorage();
};
