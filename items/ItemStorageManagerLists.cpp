// The field storage's tabs and lists: which items each tab lists, in what order and with which entry, the
// tab dimming, the capacity text and the entry the list selects when it is ready.
#include <algorithm>
#include <string>

#include "dialogs/ConfirmManager.h"
#include "engine/time/Wait.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "items/StorageKit.h"
#include "items/records/ItemObjects.h"
#include "items/rules/StorageListing.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/records/ECATEGORY.h"

using namespace LongLived;
using namespace StorageKit;
using T = ITEM::EITEMTYPE;
using ST = ItemStorageManager::ESTORAGETYPE;

namespace {

// Decides both the tab dimming and how SelectFirst chooses, so a new gear type belongs here too.
bool GearList(T t) { return t == T::WEAPON || t == T::ARMOR_A || t == T::ARMOR_B || t == T::ACCE; }

constexpr float kOn = 1, kOff = 0.4f;

}  // namespace

// Takes the limit from the item factory, or the record's default when there is no factory, so the
// capacity text has a number either way.
int ItemStorageManager::GearLimit() const {
    Ref<ItemManager> factory = Factory();
    return factory ? factory->CMAXGEAR : ITEM::HoldingLimits{}.CMAXGEAR;
}

// The parts are joined with slashes, and an empty one brings no slash with it: SHOP, SELL and USE
// give three parts, ITEM, USE and an empty string only two.
void ItemStorageManager::ShowTabTitle(const std::string& main, const std::string& subA, const std::string& subB) {
    Ref<MainManager> mm = Menu();
    if (!mm) return;
    mm->ShowTitle(true, main, subA.empty() ? std::string() : "/" + Word(subA),
                  subB.empty() ? std::string() : "/" + Word(subB));
}

// What every tab does after its guard and its title.
void ItemStorageManager::StartTab(ESTORAGETYPE type, ITEM::EITEMTYPE list, bool gear) {
    // Forgets the enhanced gear, so a gear tab opened by hand selects its first entry instead of
    // jumping back to that gear.
    if (gear) ENHANCE_BKUID = 0;
    SwitchEnhanceView(false);
    SetShown(LOCK_BICON, false);
    SetShown(LOCK, false);
    // The gear sub-tabs pass NO and so leave the type at GEAR. It has to be set before AddItem,
    // since the coroutine reads it to tell the enhance tab from the slot chooser.
    if (type != ESTORAGETYPE::NO) STORAGETYPE = type;
    PlaySE(GameManager::ESE::SELECT);
    AddItem(list);
}

// The gear capacity text is cleared even when the tab is already open; the return after it saves
// only the rebuild and the sound.
void ItemStorageManager::TouchUSE() {
    SetText(UiGEARSTORAGECAPATEXT, "");
    if (STORAGETYPE == ST::USE) return;
    if (SHOP_FLG)
        ShowTabTitle("SHOP", "SELL", "USE");
    else
        ShowTabTitle("ITEM", "USE", "");
    StartTab(ST::USE, T::USE, false);
}

void ItemStorageManager::TouchIMP() {
    SetText(UiGEARSTORAGECAPATEXT, "");
    if (STORAGETYPE == ST::IMP) return;
    if (SHOP_FLG)
        ShowTabTitle("SHOP", "SELL", "ENHANCE");
    else
        ShowTabTitle("ITEM", "ENHANCE", "");
    // Uses the same list type as the slot chooser. What makes it a tab is the IMP storage type set
    // along with it.
    StartTab(ST::IMP, T::ENHANCE, false);
}

void ItemStorageManager::TouchSKILL() {
    SetText(UiGEARSTORAGECAPATEXT, "");
    if (STORAGETYPE == ST::SKILL) return;
    ShowTabTitle("ITEM", "ARTS", "");
    StartTab(ST::SKILL, T::UNION, false);
}

// The gear tabs' titles: the box's, the shop's or the item screen's, with the kind shown.
void ItemStorageManager::GearTitle(const char* kind) {
    if (BOX_FLG)
        ShowTabTitle("GEAR BOX", BOXMODE ? "OUT" : "IN", kind);
    else if (SHOP_FLG)
        ShowTabTitle("SHOP", "SELL", kind);
    else
        ShowTabTitle("ITEM", "GEAR", kind);
}

// Opens on weapons. A second tap with the gear tab open does nothing, even if a sub-tab shows
// armour or accessories.
void ItemStorageManager::TouchGEAR() {
    if (STORAGETYPE == ST::GEAR) return;
    GearTitle("WEAPON");
    StartTab(ST::GEAR, T::WEAPON, true);
    // The first visit to the gear tab shows the enhancement's tutorial page.
    SoulData* record = Record().get();
    // Without a record there is nowhere to note the page as seen, so it is not shown at all.
    if (!record) return;
    const bool seen = std::ranges::any_of(record->TutorialDatas, [](const SoulDataRecord::TutorialData& t) {
        return t.TutorialID == ECONFIRM::TR_ENHANCE;
    });
    if (seen) return;
    // Noted before the dialog opens, so from here on the page counts as shown, however the dialog
    // is closed.
    record->TutorialDatas.push_back({ECONFIRM::TR_ENHANCE, false});
    Ref<GameManager> gm = Shell();
    Ref<ConfirmManager> dialog = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>();
    if (!dialog) return;
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.msg = Word("-ギア(カスタマイズ)-");
    dialog->Open(ECONFIRM::TR_ENHANCE, c);
}

// The sub-tabs have no guard against the open tab: tapping the same one again rebuilds its list
// and goes back to the top.
void ItemStorageManager::TouchGEAR_WEAPON() {
    GearTitle("WEAPON");
    StartTab(ST::NO, T::WEAPON, true);
}

void ItemStorageManager::TouchGEAR_ARMOR() {
    GearTitle("ARMOR");
    StartTab(ST::NO, T::ARMOR_A, true);
}

void ItemStorageManager::TouchGEAR_ACCE() {
    GearTitle("ACCESSORY");
    StartTab(ST::NO, T::ACCE, true);
}

// Repeats the last list, whose type CoAddItem keeps in ITEMTYPE, with no enhancement slot chosen.
void ItemStorageManager::AddItem() { AddItem(ITEMTYPE, 0); }

// Hides the arts panel and the lock at once; the list itself follows in the coroutine. When this
// returns, Items still holds the old entries.
void ItemStorageManager::AddItem(ITEM::EITEMTYPE type, int EnhanceSEQ) {
    SetShown(UiArts, false);
    SetShown(LOCK_BICON, false);
    SetShown(LOCK, false);
    StartCoroutine(CoAddItem(type, EnhanceSEQ));
}

// Counts the gear outside the box. The limit is shown less one: with GearLimit 101 and 12 pieces
// the text reads 12/100.
void ItemStorageManager::SetCAPA() {
    SoulData* record = Record().get();
    SetText(UiGEARSTORAGECAPATEXT, std::to_string(record ? ITEM::GearCount(record->itemDatas, false) : 0) + "/" +
                                       std::to_string(GearLimit() - 1));
}

// The same text for the gear in the box, measured against the same limit.
void ItemStorageManager::SetCAPA_BOX() {
    SoulData* record = Record().get();
    SetText(UiGEARSTORAGECAPATEXT, std::to_string(record ? ITEM::GearCount(record->itemDatas, true) : 0) + "/" +
                                       std::to_string(GearLimit() - 1));
}

// Builds a list in a fixed order: clear the pane and old entries, dim the tabs, create the
// entries, then select one. The selection comes last because it needs the finished Items.
Routine ItemStorageManager::CoAddItem(ITEM::EITEMTYPE iTEMTYPE, int EnhanceSEQ) {
    // The flags and the storage type are read after this frame, as they stand then and not as they
    // stood when AddItem was called.
    co_await NextFrame();
    // An enhance list opened from any tab but IMP is the chooser for a gear's slot. Coming from
    // the gear tab it is true, on the enhance tab itself false.
    const bool chooser = iTEMTYPE == T::ENHANCE && STORAGETYPE != ST::IMP;
    const bool sellTab = SHOP_FLG && !SHOPMODE;

    // ---- preparation ----
    if (!chooser) {
        if (StatusLabelPanel)
            for (Transform* child : StatusLabelPanel->transform()->children()) Destroy(child->gameObject());
        for (const Ref<Text>& t : {EFFECT, DESCRIPTION, NAME, GRADE}) SetText(t, "");
        CloseSBView();
    }
    if (ItemScrollView) ItemScrollView->SetVerticalNormalizedPosition(1);
    ITEMTYPE = iTEMTYPE;
    // The new list starts with no card offering an item; the details of the selected entry open
    // the panels again where they apply.
    HideTouchAndUsePanel();
    if (!SHOP_FLG)
        for (const Ref<GameObject>& b : {BUSE, BSKILL, BIMP, BGEAR}) SetShown(b, true);
    // Runs after the general case and overrides it: a box holds only gear, so the other tabs
    // disappear.
    if (BOX_FLG) {
        for (const Ref<GameObject>& b : {BUSE, BSKILL, BIMP}) SetShown(b, false);
        SetShown(BGEAR, true);
    }
    // The chooser keeps the slot widgets and highlights the slot being filled. Any other list
    // removes them, and the gear's details build them afresh.
    if (chooser)
        RecolourCores(EnhanceSEQ);
    else if (UiENHANCE)
        for (Transform* child : UiENHANCE->transform()->children()) Destroy(child->gameObject());
    SetShown(ENHANCE, false);
    SetShown(UiSKILLNEC, false);
    // Skipped for both enhance lists. The tab has already blanked its texts above, and the chooser
    // must keep the gear's.
    if (iTEMTYPE != T::ENHANCE) SetClear();
    for (const Ref<GameObject>& entry : Items)
        if (entry) Destroy(entry);
    Items.clear();

    // ---- tab dimming ----
    auto tabs = [this](float use, float gear, float skill, float imp) {
        SetGroupAlpha(BUSE, use);
        SetGroupAlpha(BGEAR, gear);
        SetGroupAlpha(BSKILL, skill);
        SetGroupAlpha(BIMP, imp);
    };
    // The slot chooser and the shop's goods match no branch here, so the tabs keep the look of the
    // previous list.
    if (iTEMTYPE == T::USE) {
        tabs(kOn, kOff, kOff, kOff);
        SetShown(GearSubCategoryPanel, false);
    } else if (GearList(iTEMTYPE)) {
        tabs(kOff, kOn, kOff, kOff);
        SetShown(GearSubCategoryPanel, true);
        SetGroupAlpha(BSUB_WEAPON, iTEMTYPE == T::WEAPON ? kOn : kOff);
        SetGroupAlpha(BSUB_ARMOR, iTEMTYPE == T::ARMOR_A || iTEMTYPE == T::ARMOR_B ? kOn : kOff);
        SetGroupAlpha(BSUB_ACCE, iTEMTYPE == T::ACCE ? kOn : kOff);
        // The shop's gear lists set no capacity text. The box shows its own count when taking out
        // and the carried count when putting in.
        if (!SHOP_FLG && !BOX_FLG) SetCAPA();
        if (BOX_FLG) BOXMODE ? SetCAPA_BOX() : SetCAPA();
    } else if (iTEMTYPE == T::UNION) {
        tabs(kOff, kOff, kOn, kOff);
        SetShown(GearSubCategoryPanel, false);
    } else if (iTEMTYPE == T::OTHER || (iTEMTYPE == T::ENHANCE && STORAGETYPE == ST::IMP)) {
        tabs(kOff, kOff, kOff, kOn);
        SetShown(GearSubCategoryPanel, false);
    }
    ItemCount = 0;

    // ---- the entries ----
    Ref<ItemStorageManager> self = GetComponent<ItemStorageManager>();
    Transform* under = ItemContent ? ItemContent->transform() : transform();
    // Makes an entry for items that are used or picked. Storage and the mode flags are set before
    // SetData, and an entry joins Items only once it is filled.
    auto usable = [&](const ITEM::ItemData& item) {
        Ref<GameObject> go = Instantiate(Template(ItemButtonUseManager::kTemplateName), under);
        Ref<ItemButtonUseManager> e = ComponentOf<ItemButtonUseManager>(go);
        if (!e) return;
        go->name = "Item" + std::to_string(item.UID);  // each entry by its own name, for the script driver
        e->Storage = self;
        e->BFLG = false;
        e->ABIFLG = false;
        e->ENHANCEFLG = chooser;
        e->SetData(item.UID);
        Items.push_back(go);
    };
    // Makes an entry for gear and unions, and for anything listed for sale. With sell set it
    // carries the shop flag instead of the skill book one.
    auto equipment = [&](const ITEM::ItemData& item, MAIN::EquipMenu menu, CSO::ECATEGORY category, bool storage,
                         bool sell) {
        Ref<GameObject> go = Instantiate(Template(ItemButtonManager::kTemplateName), under);
        Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(go);
        if (!e) return;
        go->name = "Item" + std::to_string(item.UID);
        e->ItemStorage = self;
        e->SkillBookFLG = !sell;
        e->SHOPBUY = false;
        e->SHOPFLG = sell;
        e->SetData(item.UID, menu, false, CSO::ESORTKEY::GRADE, false, static_cast<int>(category), 0, storage);
        e->LayOutStorageRows();
        Items.push_back(go);
    };

    // Goods come from SHOPITEMS and need no record. They have no UID, so the objects are named by
    // ITEMID, and the sort column shows the buying price.
    if (iTEMTYPE == T::SHOP) {
        for (const ITEM::ItemMonoRef& im : SHOPITEMS) {
            if (!im) continue;
            Ref<GameObject> go = Instantiate(Template(ItemButtonManager::kTemplateName), under);
            Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(go);
            if (!e) continue;
            go->name = "Goods" + std::to_string(im->item.ITEMID);
            e->ItemStorage = self;
            e->SHOPBUY = true;
            e->SHOPFLG = true;
            e->SetData(im, CSO::ESORTKEY::GRADE, false, false, true);
            SetText(e->SORTKEYtext, std::to_string(im->item.BUYC));
            e->LayOutStorageRows();
            Items.push_back(go);
        }
    } else if (SoulData* record = Record().get()) {
        // The query carries the window's mode, and StorageListed decides from it which held items
        // appear and in what order.
        ITEM::StorageQuery q;
        q.list = iTEMTYPE;
        q.sellTab = sellTab;
        q.box = BOX_FLG;
        q.boxOut = BOXMODE;
        q.enhanceChooser = chooser;
        for (const ITEM::ItemData* item : ITEM::StorageListed(record->itemDatas, q)) {
            switch (iTEMTYPE) {
                case T::USE:
                case T::ENHANCE:
                    // On the sell tab these types get equipment entries, which is what
                    // SetDetailsOwned expects when it looks for the component.
                    if (sellTab)
                        equipment(*item, MAIN::EquipMenu::MW, CSO::ECATEGORY::USE, false, true);
                    else
                        usable(*item);
                    break;
                case T::OTHER:
                    usable(*item);
                    break;
                case T::UNION:
                    // Unions are the only ones here that pass storage as true.
                    equipment(*item, MAIN::EquipMenu::UN, CSO::ECATEGORY::WEAPON, true, sellTab);
                    break;
                default:
                    equipment(*item, MAIN::EquipMenu::MW, CSO::ECATEGORY::WEAPON, false, sellTab);
                    break;
            }
        }
    }
    ItemCount = static_cast<int>(Items.size());

    // ---- after the entries ----
    SetShown(textNODATA, Items.empty());
    // With nothing listed the selection is dropped, so TouchEnhanceOK finds no item and opens no
    // dialog.
    if (Items.empty()) {
        SELECTITEM.reset();
        SELECTEDBUTTON = {};
        SelectiveButton = {};
    } else {
        for (const Ref<GameObject>& go : Items) {
            Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(go);
            if (!e) continue;
            if (BOX_FLG) {
                e->BOX_FLG = true;
                e->BOX_OUT = BOXMODE;
            }
            if (sellTab) {
                e->SkillBookFLG = false;
                e->SHOPSEL = true;
                // When selling, the sort column shows the price the shop pays, in place of
                // whatever SetData put there.
                SetText(e->SORTKEYtext, std::to_string(ITEM::StorageSellPrice(e->Item)));
            }
        }
        SelectFirst(iTEMTYPE, EnhanceSEQ);
    }
    co_await Wait(0.1f);
}

// Picks the entry a fresh list starts with. Items must not be empty, as front() is taken without a
// test; CoAddItem calls it only in that case. The component found on the first entry tells which
// kind of list it is.
void ItemStorageManager::SelectFirst(ITEM::EITEMTYPE list, int) {
    Ref<GameObject> first = Items.front();
    Ref<ItemButtonManager> gear = ComponentOf<ItemButtonManager>(first);
    Ref<ItemButtonUseManager> use = ComponentOf<ItemButtonUseManager>(first);
    if (GearList(list) && gear) {
        Ref<GameObject> chosen = first;
        // Back from the enhancement chooser the enhanced gear is selected again; gone, the first one is.
        if (ENHANCE_BKUID != 0)
            for (const Ref<GameObject>& go : Items)
                if (Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(go); e && e->UID == ENHANCE_BKUID)
                    chosen = go;
        Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(chosen);
        // The component is there in either case: chosen is the first entry, tested above, or one
        // that matched through its component.
        SetDetails(e->Item, false, chosen);
        SelectiveButton = SELECTEDBUTTON = chosen;
        return;
    }
    if (list == T::UNION && gear) {
        SetDetails(gear->Item, false, first);
        SelectiveButton = SELECTEDBUTTON = first;
        return;
    }
    if (list == T::SHOP && gear) {
        SelectiveButton = first;
        // Set before TouchItem, so the entry can tell this selection from a player's tap.
        gear->additem_not_selectse_flg = true;
        gear->TouchItem();
        return;
    }
    if (list == T::ENHANCE && STORAGETYPE != ST::IMP && use) {
        // Passes true and no button: the gear's pane stays, and only the candidate becomes the
        // selected item.
        SetDetails(use->Item_, true, {});
        SelectiveButton = first;
        return;
    }
    if (gear) {  // the sell tab's stacks
        SetDetails(gear->Item, false, first);
        SelectiveButton = SELECTEDBUTTON = first;
        return;
    }
    // Reached by the lists of usable entries outside the chooser, such as the USE and enhance
    // tabs.
    if (use) {
        SetDetails(use->Item_, false, first);
        SelectiveButton = first;
    }
}
