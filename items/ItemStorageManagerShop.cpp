// The storage screen as a shop and as a gear box: their tabs, the discard button, the close buttons, the
// enhancement view switch and the banners over the screen.
#include <string>

#include "cutscenes/MessageManger.h"
#include "dialogs/ConfirmManager.h"
#include "engine/core/Debug.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "items/StorageKit.h"
#include "items/records/ItemObjects.h"
#include "items/rules/DiscardRule.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

using namespace LongLived;
using namespace StorageKit;
using T = ITEM::EITEMTYPE;
using ST = ItemStorageManager::ESTORAGETYPE;

namespace {
// Alphas of the chosen tab and of the other one in the BUY and SELL pair.
constexpr float kOn = 1, kOff = 0.4f;

// Looks up the dialog before showing its window, so a window without a ConfirmManager stays
// hidden. The result is empty when the shell or the dialog is absent, and the caller then has to
// stop.
Ref<ConfirmManager> OpenDialog() {
    Ref<GameManager> gm = Shell();
    Ref<ConfirmManager> dialog = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>();
    if (dialog) gm->UiCONFIRM->SetActive(true);
    return dialog;
}
}  // namespace

// Call this before TouchShopDefault, which reads SELL_FLG to decide whether the sell tab appears.
void ItemStorageManager::SetShop(const std::vector<int>& items, bool sellflg) {
    SHOP_FLG = true;
    SHOPITEMS.clear();
    // The screen's own catalogue comes first; the item factory's serves only when the screen has
    // none.
    std::shared_ptr<const ITEM::ItemObjects> catalogue = IOBJ;
    if (!catalogue)
        if (Ref<ItemManager> factory = Factory()) catalogue = factory->IOBJ;
    // The else belongs to the inner if: an unknown id is logged and left out, while the others
    // keep their order and any repeats. With no catalogue at all, every id is logged and the shop
    // stays empty.
    for (int id : items)
        if (ITEM::ItemMonoRef im = catalogue ? catalogue->Find(id) : ITEM::ItemMonoRef())
            SHOPITEMS.push_back(im);
        else
            Debug::LogError("ItemStorageManager.SetShop: no catalogue entry " + std::to_string(id));
    SELL_FLG = sellflg;
    SetShown(UiDUST, false);
}

// Sets the storage type and the mode first and calls AddItem last, so the list is filled for the
// shop and not for the previous tab.
void ItemStorageManager::TouchShopDefault() {
    STORAGETYPE = ST::BUY;
    SHOPMODE = true;
    for (const Ref<GameObject>& b : {BUSE, BSKILL, BIMP, BGEAR, GearSubCategoryPanel}) SetShown(b, false);
    if (SELL_FLG) {
        SetShown(BSELL, true);
        SetGroupAlpha(BSELL, kOff);
    }
    SetText(BBUY_TEXT, Word("BUY"));
    SetText(BSELL_TEXT, Word("SELL"));
    SetShown(BBUY, true);
    SetGroupAlpha(BBUY, kOn);
    ShowTabTitle("SHOP", "BUY", "");
    // Comes before the hiding below because it shows UiDUST again whenever neither SHOP_FLG nor
    // BOX_FLG is set.
    SwitchEnhanceView(false);
    for (const Ref<GameObject>& w : {LOCK_BICON, LOCK, UiDUST}) SetShown(w, false);
    AddItem(T::SHOP);
}

// The same two tabs serve the box and the shop. BOX_FLG is tested first, so with both flags set
// the box's behaviour wins.
void ItemStorageManager::TouchTab_BUY() {
    if (BOX_FLG) {
        // A tap on the tab already chosen ends here, with no sound and no refilled list.
        if (BOXMODE) return;
        SetGroupAlpha(BBUY, kOn);
        SetGroupAlpha(BSELL, kOff);
        PlaySE(GameManager::ESE::SELECT);
        BOXMODE = true;
        TouchBoxDefault();
        return;
    }
    if (SHOPMODE) return;
    SetGroupAlpha(BBUY, kOn);
    SetGroupAlpha(BSELL, kOff);
    PlaySE(GameManager::ESE::SELECT);
    SHOPMODE = true;
    TouchShopDefault();
}

void ItemStorageManager::TouchTab_SELL() {
    if (BOX_FLG) {
        if (!BOXMODE) return;
        SetGroupAlpha(BBUY, kOff);
        SetGroupAlpha(BSELL, kOn);
        PlaySE(GameManager::ESE::SELECT);
        // Cleared here because TouchBOX_IN does not touch BOXMODE; if it stayed true, the next tap
        // on the other tab would be ignored.
        BOXMODE = false;
        TouchBOX_IN();
        return;
    }
    if (!SHOPMODE) return;
    SetGroupAlpha(BBUY, kOff);
    SetGroupAlpha(BSELL, kOn);
    PlaySE(GameManager::ESE::SELECT);
    // TouchSell leaves SHOPMODE alone, so the caller has to clear it first.
    SHOPMODE = false;
    TouchSell();
}

void ItemStorageManager::TouchBuySell() {
    PlaySE(GameManager::ESE::SELECT);
    SHOPMODE = !SHOPMODE;
    if (SHOPMODE)
        TouchShopDefault();
    else
        TouchSell();
}

// Shows the player's own items by category, starting with USE. The discard button stays away in a
// shop, as SwitchEnhanceView leaves it untouched while SHOP_FLG is set.
void ItemStorageManager::TouchSell() {
    for (const Ref<GameObject>& b : {BUSE, BGEAR, BSKILL, BIMP, GearSubCategoryPanel, BSELL}) SetShown(b, true);
    ShowTabTitle("SHOP", "SELL", "USE");
    SwitchEnhanceView(false);
    SetShown(LOCK_BICON, false);
    SetShown(LOCK, false);
    STORAGETYPE = ST::USE;
    AddItem(T::USE);
}

// Only marks the screen as a box; TouchBoxDefault then sets up the tabs and the list.
void ItemStorageManager::SetBox() {
    BOX_FLG = true;
    SetShown(UiDUST, false);
}

// The taking-out side, opened on weapons. GEAR is shown but its sub-categories are not; they
// appear on the putting-in side.
void ItemStorageManager::TouchBoxDefault() {
    STORAGETYPE = ST::BOX_OUT;
    BOXMODE = true;
    for (const Ref<GameObject>& b : {BUSE, BSKILL, BIMP}) SetShown(b, false);
    SetShown(BGEAR, true);
    SetShown(GearSubCategoryPanel, false);
    SetShown(BSELL, true);
    SetGroupAlpha(BSELL, kOff);
    SetText(BBUY_TEXT, Word("GEAR BOX"));
    SetText(BSELL_TEXT, Word("ITEM"));
    SetShown(BBUY, true);
    SetGroupAlpha(BBUY, kOn);
    ShowTabTitle("GEAR BOX", "OUT", "WEAPON");
    SwitchEnhanceView(false);
    for (const Ref<GameObject>& w : {LOCK_BICON, LOCK, UiDUST}) SetShown(w, false);
    AddItem(T::WEAPON);
}

// The putting-in side lists the player's own gear, hence the storage type USE with the item type
// WEAPON.
void ItemStorageManager::TouchBOX_IN() {
    for (const Ref<GameObject>& b : {BUSE, BSKILL, BIMP}) SetShown(b, false);
    for (const Ref<GameObject>& b : {BGEAR, GearSubCategoryPanel, BSELL}) SetShown(b, true);
    ShowTabTitle("GEAR BOX", "IN", "WEAPON");
    SwitchEnhanceView(false);
    SetShown(LOCK_BICON, false);
    SetShown(LOCK, false);
    STORAGETYPE = ST::USE;
    AddItem(T::WEAPON);
}

// Every tab change above passes false here, which also ends an enhancement view that was still
// open.
void ItemStorageManager::SwitchEnhanceView(bool flg) {
    SetShown(UiENHANCEFADE, flg);
    Ref<GameManager> gm = Shell();
    auto tint = [this](const Color& c) {
        if (Ref<Image> image = ComponentOf<Image>(LINE)) image->color = c;
    };
    if (flg) {
        SetShown(UiDUST, false);
        EnhanceViewFlg = true;
        tint(gm ? gm->COLROR_BLUE : Palette::COLROR_BLUE);
        SetShown(BENHANCE_CANCEL, true);
        SetShown(BENHANCE_OK, true);
        return;
    }
    if (!SHOP_FLG) SetShown(UiDUST, true);
    // Must follow the line above: a box that is not a shop has the button shown there and hidden
    // again here.
    if (BOX_FLG) SetShown(UiDUST, false);
    EnhanceViewFlg = false;
    tint(gm ? gm->COLROR_Y : Palette::COLROR_Y);
    SetShown(BENHANCE_OK, false);
    SetShown(BENHANCE_CANCEL, false);
}

void ItemStorageManager::TouchDust() {
    if (!SELECTEDBUTTON) return;
    PlaySE(GameManager::ESE::SELECT);
    Ref<ConfirmManager> dialog = OpenDialog();
    if (!dialog) return;
    const ITEM::ItemData* item = nullptr;
    if (Ref<ItemButtonUseManager> e = ComponentOf<ItemButtonUseManager>(SELECTEDBUTTON)) item = &e->Item_;
    // Reads the other kind of entry; an entry carrying both components would be taken from this
    // one.
    if (Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(SELECTEDBUTTON)) item = &e->Item;
    if (!item) return;
    // The entry's copy is as old as the list: the lock and the wearer are the owned record's.
    const ITEM::ItemData* owned = nullptr;
    // Finds the record by UID, since several items can share an ITEMID. If none is found, the
    // entry's copy is judged instead.
    if (SoulData* record = Record().get()) owned = ITEM::FindByUID(record->itemDatas, item->UID);
    const ITEM::DiscardVerdict v = ITEM::CheckDiscard(owned ? *owned : *item);
    ConfirmManager::Context c;
    if (!v.ask) {
        c.msg = Word(v.refusal);
        dialog->Open(ECONFIRM::ALERT_CLOSE, c);
        return;
    }
    Ref<GameManager> gm = Shell();
    c.msg = Word("[@A]をすてますか？", gm ? gm->ConvT_ItemName(item->ITEMID) : item->NAME);
    // Points at the copy inside the selected entry, so it holds only as long as that entry exists.
    c.item = item;
    dialog->Open(ECONFIRM::DUST, c);
}

void ItemStorageManager::TouchClose() {
    if (UiBATTLE_DESCRIPTION) Destroy(UiBATTLE_DESCRIPTION);
    PlaySE(GameManager::ESE::CANCEL);
    HideTouchAndUsePanel();
    if (Ref<MainManager> mm = Menu()) mm->CloseStorage();
}

void ItemStorageManager::TouchCloseShop() {
    if (Ref<MainManager> mm = Menu()) mm->CloseStorage();
}

// Changes the entry's label and its copy of the item, not the owned record. Entries without an
// ItemButtonUseManager are left as they are.
void ItemStorageManager::ShowSelectedAmount(int amount) {
    if (Ref<ItemButtonUseManager> e = ComponentOf<ItemButtonUseManager>(SELECTEDBUTTON)) {
        SetText(e->Ammount, "x" + std::to_string(amount));
        e->Item_.AMOUNT = amount;
    }
}

void ItemStorageManager::ShowMessage(const std::string& msg, const MessageOptions& o) {
    // The previous banner is dimmed, not removed, so the new one can be read over it.
    if (prevmw) SetGroupAlpha(prevmw, 0.1f);
    Ref<GameObject> banner = Instantiate(MessageWindow, transform());
    prevmw = banner;
    if (!banner) return;
    Ref<GameManager> gm = Shell();
    const bool japanese = !gm || gm->LANG == ELANG::JAPANESE;
    // The sideways shift applies to other languages only, and a missing shell counts as Japanese.
    // With addx 40, an English banner moves 40 to the right and grows to 1.3, while a Japanese one
    // stays put and grows only if union_ is set.
    const float addx = japanese ? 0 : o.addx;
    if (o.union_ || addx != 0) banner->transform()->localScale = {1.3f, 1.3f, 1};
    const Vector3 at = banner->transform()->localPosition;
    // Offsets are added to the banner's own position: from y 0 with ady -50 it ends at 300.
    banner->transform()->localPosition = {at.x + addx, at.y + 350 + o.ady, 0};
    if (Ref<MessageManger> m = banner->GetComponent<MessageManger>())
        m->SetMessage(MessageManger::PartyMessage(msg, o));
}
