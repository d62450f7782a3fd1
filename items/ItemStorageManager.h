#pragma once
// The item storage window (item list, shop, gear box, battle storage). Built so far: the battle storage's
// ability list; the other lists log and do nothing until the storage is built.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/records/ItemData.h"

namespace ITEM {
class ItemObjects;
}

class ItemStorageManager : public Behaviour {
public:
    Ref<Image> UiABICLOSEPANEL;  // tap area of the ability choice panel; takes touches while it is open

    // The battle's card choice: the item in use (SELECTITEM below), its button (an ItemButtonUseManager whose
    // Item_ is the item), the party member using it, and the window parts the choice swaps.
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

    // ---- what item use from a party card reads and asks ----
    std::optional<ITEM::ItemData> SELECTITEM;       // the selected item; none when nothing is selected
    Ref<GameObject> SelectiveButton;                // the list entry of the selected item
    Ref<GameObject> SELECTEDBUTTON;                 // the selected entry of a usable list
    std::shared_ptr<const ITEM::ItemObjects> IOBJ;  // the catalogue
    // Rebuilds the list of an item type (hiding a stack that ran out).
    void AddItem(ITEM::EITEMTYPE type);
    // Shows a stack's new count on the selected entry.
    void ShowSelectedAmount(int amount);
    // The display name of a stat kind, as item texts write it.
    static std::string ChangeStatusString(ITEM::VALUTYPE kind);

    // ---- the battle storage window: one member's abilities over the battle scene ----
    Ref<GameObject> UiTOUCHCLOSE;          // close button
    Ref<GameObject> UiBATTLE_DESCRIPTION;  // description panel of the selected entry
    Ref<Text> DESCRIPTION;                 // its text
    Ref<Text> UiERROR;                     // error line (its object carries a canvas group)
    Ref<GameObject> ItemContent;           // the list's entries are its children
    Ref<GameObject> textNODATA;            // shown over an empty list
    std::vector<Ref<GameObject>> Items;    // the list's entries
    bool BFLG = false;                     // the battle-item list is shown
    // The abilities the window's member (SEQ) has learned and set, as ability entries, the first one selected.
    void TouchUSE_ABI();
    // Shows `item` in the details and makes `entry` the selected entry.
    void SetDetails(const ITEM::ItemData& item, bool enhance, Ref<GameObject> entry);

public:
    // ---- the field storage, shop and gear box ----

    // ---- the equipment and status wide view ----

    // ---- the battle's card pickers and item list ----
    // The window member's battle items as battle entries, the first one selected with its tap-to-use panels.
    void TouchUSE_BATTLE();
    // Every member's tap-to-use panel off and cleared.
    void ClearUsePanels();
};

// The storage template "ItemStorage": an empty plate until the storage is built.
Ref<GameObject> MakeItemStorage();
// The battle storage window's template "Canvas_BattleStorage": title, list, description panel, error line,
// close button and the soul-bit choice's title and close panel.
Ref<GameObject> MakeBattleStorage();
// Registers "Canvas_BattleStorage" (idempotent).
void RegisterBattleStorageTemplate();
