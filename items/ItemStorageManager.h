#pragma once
// The item storage window (item list, shop, gear box, battle storage). Built so far: the battle storage's
// ability list; the other lists log and do nothing until the storage is built.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/records/ESPTYPE.h"
#include "cards/records/SoulChain.h"
#include "cutscenes/BannerOptions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoRef.h"

class ItemButtonUseManager;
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
    // Rebuilds the list of an item type (hiding a stack that ran out); `EnhanceSEQ` is the enhancement slot
    // being filled (the chooser only).
    void AddItem(ITEM::EITEMTYPE type, int EnhanceSEQ = 0);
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
    enum class ESTORAGETYPE {
        NO = 0,
        USE = 1,
        GEAR = 2,
        SKILL = 3,
        IMP = 4,
        BUY = 5,
        SELL = 6,
        BOX_OUT = 7,
        BOX_IN = 8
    };
    static constexpr float kBannerWait = 0.8f;  // the item screens' banners stay this long
    static constexpr float kBannerShift = 3;    // and move this far right outside Japanese

    ESTORAGETYPE STORAGETYPE = ESTORAGETYPE::NO;  // the tab shown
    ITEM::EITEMTYPE ITEMTYPE = ITEM::EITEMTYPE::USE;
    bool SHOP_FLG = false, SELL_FLG = false;
    std::vector<ITEM::ItemMonoRef> SHOPITEMS;
    bool SHOPMODE = true;  // the shop's buy tab
    bool BOX_FLG = false;
    bool BOXMODE = true;  // the box's out tab
    bool EnhanceViewFlg = false;
    int ItemCount = 0;
    std::int64_t SELECTUID = 0;
    int SELECTITEMID = 0;
    ITEM::ItemMonoRef SELECTITEMOMONO;
    std::optional<ITEM::ItemData> ENHANCEGEAR;
    ITEM::EITEMTYPE ENHANCE_BKITEMTYPE = ITEM::EITEMTYPE::WEAPON;
    std::int64_t ENHANCE_BKUID = 0;
    Ref<GameObject> prevmw;  // the last banner

    Ref<Text> NAME, GRADE, EFFECT;  // the details pane (DESCRIPTION above is its second text)
    Ref<GameObject> BUSE, BGEAR, BSKILL, BIMP, GearSubCategoryPanel, BSUB_WEAPON, BSUB_ARMOR, BSUB_ACCE;
    Ref<GameObject> BBUY, BSELL;  // the shop's and the box's two tabs
    Ref<Text> BBUY_TEXT, BSELL_TEXT;
    Ref<GameObject> UiDUST, LOCK, LOCK_BICON;
    Ref<GameObject> UiENHANCE, ENHANCE, UiENHANCEFADE, BENHANCE_OK, BENHANCE_CANCEL, LINE;
    Ref<GameObject> UiSKILL, UiSKILLNEC, StatusLabelPanel, SBVIECONTANT, UiArts;
    Ref<ScrollRect> ItemScrollView;
    Ref<Text> UiGEARSTORAGECAPATEXT;
    Template MessageWindow{"MessageWindow"};
    Template SBViewCard{"StorageSBCard"};  // one soul bit of the soul-bit view
    bool FIELD = false;                    // the item screen, shop or box; not the battle's window

    // ShowMessage's optional arguments, with their defaults.
    struct MessageOptions : BannerOptions {
        float ady = 0;   // raised by this much more
        float addx = 0;  // outside Japanese: moved right by this much, and enlarged when it moves
    };
    void ShowMessage(const std::string& msg, const MessageOptions& options);

    // Tabs of the item screen (the shop's sell tab and the box reuse them).
    void TouchGEAR();
    void TouchGEAR_WEAPON();
    void TouchGEAR_ARMOR();
    void TouchGEAR_ACCE();
    void TouchSKILL();
    void TouchIMP();
    // Tabs of the shop and the box.
    void TouchTab_BUY();
    void TouchTab_SELL();
    void TouchBuySell();
    void TouchSell();
    void TouchBOX_IN();
    void TouchDust();
    void TouchClose();
    void TouchCloseShop();
    void SwitchEnhanceView(bool flg);

    // Rebuilds the current list (after a transaction).
    void AddItem();
    // The list of one type, built on the next frame; `EnhanceSEQ` is the enhancement slot being filled.
    Routine CoAddItem(ITEM::EITEMTYPE iTEMTYPE, int EnhanceSEQ);
    void SetCAPA();
    void SetCAPA_BOX();

    // The details pane: a shop's catalogue entry, the soul-bit view, and clearing it.
    void SetDetails(const ITEM::ItemMonoRef& I, Ref<GameObject> itemusebutton);
    void ShowSBView(const std::vector<ITEM::SPItemData>& sbs);
    void ShowSBView(const std::vector<SoulChainInIDs>& from);
    void CloseSBView();
    void SetClear();
    static std::string GetTypeString(ESPTYPE type);

    // The party cards' tap-to-use panels.
    void ShowTouch();
    void HideTouch();
    void HideTouchAndUsePanel();

private:
    void ShowTabTitle(const std::string& main, const std::string& subA, const std::string& subB);
    void GearTitle(const char* kind);
    void StartTab(ESTORAGETYPE type, ITEM::EITEMTYPE list, bool gear);
    void SelectFirst(ITEM::EITEMTYPE list, int EnhanceSEQ);
    void SetDetailsOwned(const ITEM::ItemData& I, bool EnhanceFlg, Ref<GameObject> itemusebutton);
    void BindLock(const ITEM::ItemData& I);
    void ShowEnhanceSlots(const ITEM::ItemData& gear);
    void CheckSkill(const ITEM::ItemData& item);
    // The learning requirements of an arts item, one skill row each.
    void SetSkillDatas(const ITEM::ItemData& item);
    int GearLimit() const;
    // The enhancement chooser: the slot being filled stands out, the others dim.
    void RecolourCores(int seq);
    // The gear list the chooser was opened from, with that gear selected again.
    void RebuildEnhancedGearList();

public:
    // ---- the enhancement slots of the shown gear ----
    Ref<GameObject> ActiveECore;                // the slot being worked on
    Template ENHANCECOREprefab{"EnhanceCore"};  // one slot widget
    ITEM::StatusUP EnhanceStatus;               // the effect the open question offers (the dialog
    ITEM::SPItemData EnhanceBit;                // holds a pointer to it)
    // The chooser's OK: asks whether the chosen enhance item goes into the slot.
    void TouchEnhanceOK();
    // The chooser's CANCEL: back to the gear list.
    void TouchEnhanceCANCEL();
    // After the dialog filled or emptied a slot: the list is rebuilt after `wait` seconds and the dialog
    // object `Confirm` is put away.
    Routine TouchEnhanceCANCEL(float wait, Ref<GameObject> Confirm);

public:
    // ---- the equipment and status wide view ----

    // ---- the battle's card pickers and item list ----
    // The window member's battle items as battle entries, the first one selected with its tap-to-use panels.
    void TouchUSE_BATTLE();
    // Every member's tap-to-use panel off and cleared.
    void ClearUsePanels();

private:
    // The end of both battle lists: "NO DATA" over an empty list, else the first entry shown in the details
    // and selected. The first entry, or empty when the list is empty.
    Ref<ItemButtonUseManager> SelectFirstBattleEntry();
    // A battle list's new entry (not in `Items` yet) 12 units under the last one, by their heights.
    void PlaceBattleEntry(ItemButtonUseManager& entry);
};

// The storage template "ItemStorage": the item screen, the shop and the gear box.
Ref<GameObject> MakeItemStorage();
// Registers "StorageSBCard", one soul bit of the details pane (idempotent).
void RegisterStorageSBCardTemplate();
// The battle storage window's template "Canvas_BattleStorage": title, list, description panel, error line,
// close button and the soul-bit choice's title and close panel.
Ref<GameObject> MakeBattleStorage();
// Registers "Canvas_BattleStorage" (idempotent).
void RegisterBattleStorageTemplate();
