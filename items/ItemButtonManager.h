#pragma once
// One entry of an equipment-kind list: the gear lists, the party and vessel cards' slot buttons, shop, box,
// sync-bonus and result lists. It shows the item's picture and corner marks, its name, its caption (slot,
// wearer, list kind or the limit warning), its count, level or SP cost, its ability slots and a driver's sync
// rate; a card's slot button carries only the parts its card gave it.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/records/EBUTTONTYPE.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoRef.h"
#include "menu/records/EquipMenu.h"
#include "shell/records/ESORTKEY.h"

class GameManager;
struct CData;
class ItemStorageManager;
class StatusWideViewManager;

class ItemButtonManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "ItemEquipButton";

    Ref<Image> UiLAMP;
    Ref<Text> UiNAME, UiOVER;  // the item's name; the limit warning
    // The item's picture and its three corner marks; each is shown by the alpha of its canvas group.
    Ref<Image> Icon, SubIcon, IconRight, IconLeft;
    Ref<Text> Ammountx, Slot;  // a second count text; the ability's slots as a row of "■"
    Ref<Slider> SoulSyncRateBar;
    Ref<Text> SoulSyncRate;
    bool SRBonusFLG = false, SRBonus_OVER_FLG = false;  // a row of the sync-bonus list / over 100 %
    int SORTDATASUB = 0, EQUIPID = 0;
    ITEM::ItemMonoRef IM;
    std::int64_t UID = 0;  // the owned item it shows; 0 an empty slot
    MAIN::EquipMenu EQUIPMENU = MAIN::EquipMenu::MW;
    int CHARAID = 0;  // a soul driver's wearer, whose sync rate it shows

    // Catalogue form (shop, result lists): `over` marks an item the party could not carry.
    void SetData(ITEM::ItemMonoRef im, CSO::ESORTKEY sortkey, bool shop, bool over, bool storage);
    // Owned-item form: binds the entry to the inventory item with that UID (0 an empty slot). The card
    // slot flag, the sort key, the category and the storage flag shape the entry's look, built later.
    void SetData(std::int64_t uid, MAIN::EquipMenu menu, int type, CSO::ESORTKEY sortkey, bool shop, int category,
                 int charaid, bool storage);

public:
    // ---- the field storage, shop and gear box ----
    Ref<Text> Category, SORTKEYtext, Ammount;  // caption ("E:" and the wearer), price, count
    Ref<GameObject> UiSELECT;                  // selection frame
    Ref<GameObject> ButtonBase;                // the plate whose alpha marks the selection
    ITEM::ItemData Item;                       // the owned item shown (the catalogue's, on a shop's buy tab)
    bool TYPE = false;                         // a card's slot button
    bool Select = false;                       // the selected entry of its list
    bool SHOPBUY = false, SHOPSEL = false, SHOPFLG = false, SkillBookFLG = false, BOX_FLG = false, BOX_OUT = false;
    bool additem_not_selectse_flg = false;  // the next tap plays no select sound
    Ref<ItemStorageManager> ItemStorage;    // the storage screen of a storage list

    // A tap, by the list the entry belongs to.
    void TouchItem();
    void SelectOn();
    void SelectOff();
    void PlayFX();
    // Gear between the carried gear and the box.
    void InBox();
    void OutBox();
    // The storage lists' parts of the entry template: caption, price, count, selection marks and the tap.
    static void AddStorageParts(const Ref<GameObject>& root, const Ref<ItemButtonManager>& m);
    // The storage screen's look of an entry: two rows, the wearer mark ("E:" and a name) over the item's name,
    // each in letters a phone's player reads.
    void LayOutStorageRows();
    // The item's kind caption into TEXTA, its status text into TEXTB, and one label per status row under the
    // panel when one is given (TEXTC and msg are not used).
    void SetGearDescription(Ref<Text> TEXTA, Ref<Text> TEXTB, Ref<Text> TEXTC = {}, const std::string& msg = {},
                            Ref<GameObject> StatusLabelPanel = {});

private:
    // The item's picture: an arts item's book (in the storage) or union picture, else the catalogue's
    // pictures; `convertedToo` treats an ability made from arts as arts.
    void ShowPicture(const ITEM::ItemData& item, bool storage, bool convertedToo);
    // An ability's SP cost and slot row.
    void ShowAbilityParts(const ITEM::ItemData& item);
    // The member the wide view shows (its cool-down is an alternation ability's).
    std::shared_ptr<CData> WideViewMember() const;
    void TouchStorageEntry(Ref<GameManager> gm);
    void TouchShopBuy(Ref<GameManager> gm);
    void TouchShopSell(Ref<GameManager> gm);

public:
    // ---- the equipment and status wide view ----
    using EBUTTONTYPE = ITEM::EBUTTONTYPE;
    int SORTDATA = 0;  // sort value under the list's key
    int EQUIPSEQ = 0;  // the wearer mark the gear lists order by
    Ref<StatusWideViewManager> StatusWideView;
    // Binds a wide-view entry to the owned item `uid` (-1 the remove entry "はずす") with its sort values.
    void SetWideViewData(std::int64_t uid, MAIN::EquipMenu menu, CSO::ESORTKEY sortkey, int charaid);
    // A tap on a wide-view entry: the first selects it and shows its details, a second equips it (or empties
    // the slot), or switches an ability or arts on or off.
    void TouchWideViewItem();
    // The equipment change of the wide view's slot for the member at its SEQ, and for the vessel.
    void ChangeEquip();
    void ChangeEquipU();

    // ---- the battle's card pickers and item list ----
};
