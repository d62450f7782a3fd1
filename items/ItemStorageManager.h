#pragma once
// The item storage window (item list, shop, gear box). Declared so far with what the back key and the main
// menu reach; its operations log and do nothing until the storage is built.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "items/records/ItemData.h"

class ItemStorageManager : public Behaviour {
public:
    Ref<Image> UiABICLOSEPANEL;  // tap area of the ability choice panel; takes touches while it is open

    // The battle's card choice: the item in use, its button (an ItemButtonUseManager whose Item_ is the
    // item), the party member using it, and the window parts the choice swaps.
    ITEM::ItemData SELECTITEM;
    Ref<GameObject> CHOICEITEM;
    int SEQ = 0;
    Ref<GameObject> Title, TilteSELECTSB, UiABIWINDOW;
    bool ChoiceOpen = false;  // a card choice is open: a tap on a hand card applies the item to it

    void TouchCancelChoiceSB();
    void TouchCloseBattleStorage();

    Ref<GameObject> BSHOPCLOSE;  // the shop's own close button
    void TouchUSE();
    void SetShop(const std::vector<int>& items, bool sellflg);
    void TouchShopDefault();
    void SetBox();
    void TouchBoxDefault();
};

// The storage template "ItemStorage": an empty plate until the storage is built.
Ref<GameObject> MakeItemStorage();
