/*
 * Shows one enhancement slot of a gear and carries out its filling and emptying. SetData derives
 * the look and the description from the gear; TouchCore then opens either the detail dialog or,
 * through Enhance, the chooser of the owning screen. SetEnhance and ClearEnhance change the owned
 * record found by UID, refresh this core from it, and pass the gear on to its wearer. The owning
 * screen remembers the active core and the gear's UID in between, so these must be set before its
 * dialog or chooser opens.
 */
#include "items/EnhanceManager.h"

#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "items/records/ItemObjects.h"
#include "items/rules/EnhancementSlots.h"
#include "items/rules/EquipChange.h"
#include "menu/MainManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

using LongLived::Menu;
using LongLived::Record;
using LongLived::Shell;
using LongLived::Word;

namespace {
// Empty when there is no menu, so callers have to test the result.
Ref<StatusWideViewManager> View() {
    ::MainManager* mm = Menu().get();
    return mm ? ComponentOf<StatusWideViewManager>(mm->StatusWideView) : Ref<StatusWideViewManager>();
}
constexpr int kUnofferedEnhanceItem = 6950;
}  // namespace

// Recomputes everything from the gear passed in, so it can be called again after each change. The
// slot counts as filled when at least one effect in the gear carries its number: for seq 2,
// effects with ENHANCE_SEQ 1 or 3 are skipped.
void EnhanceManager::SetData(int seq, const ITEM::ItemData& item, bool statuswideview_flg) {
    StatusWideView_Flg = statuswideview_flg;
    if (addicon) addicon->SetActive(false);
    Item = item;
    Seq = seq;
    ::GameManager* gm = Shell().get();
    Ref<StatusWideViewManager> view = View();
    Enhance_Flg = false;
    ENTYPE = EENTYPE::NONE;
    EnhanceDiscription =
        (gm ? gm->ConvT_WORD("[スロット@Aのエンハンスこうか]\n\n", std::to_string(seq)) : std::string()) +
        "<color=\"#2E99F2\">";
    int refund = 0;
    for (const ITEM::SPItemData& sb : item.SPDATAs) {
        if (sb.ENHANCE_SEQ != seq) continue;
        ENTYPE = EENTYPE::SB;
        Enhance_Flg = true;
        EnhanceDiscription += Word("ソウルビット") + ":" + (view ? view->GetTypeString(sb.ESPTYPE) : std::string()) +
                              (gm ? gm->ConvT_SBName(sb.ESPID) : std::string()) + "+" + std::to_string(sb.COUNT);
        // A zero result does not overwrite an id found earlier; with several matches the last
        // non-zero id is the one named.
        if (int id = ITEM::RefundItem(sb)) refund = id;
    }
    // Runs after the soul bits, so ENTYPE ends as STATUS if the slot has effects of both kinds.
    for (const ITEM::StatusUP& up : item.STATUSUPs) {
        if (up.ENHANCE_SEQ != seq) continue;
        ENTYPE = EENTYPE::STATUS;
        Enhance_Flg = true;
        EnhanceDiscription += Word("ステータス") + ":" +
                              (view ? view->ChangeStatusString(up.vALUTYPE) : std::string()) + "+" +
                              std::to_string(up.VALUE);
        if (int id = ITEM::RefundItem(up)) refund = id;
    }
    const std::string name = refund != 0 && gm ? gm->ConvT_ItemName(refund) : std::string();
    // With no refund item the name is empty and only the brackets remain.
    EnhanceDiscription += "\n\n(" + name + ")</color>";
    if (Flame) Flame->color = Palette::COLROR_BLUE;
    if (Core) Core->color = Enhance_Flg ? Palette::COLROR_BLUE : Palette::COLROR_BLUEDARK;
    // The plus sign marks an empty slot, so it is the opposite of Enhance_Flg.
    if (addicon) addicon->SetActive(!Enhance_Flg);
}

void EnhanceManager::TouchCore() {
    ::MainManager* mm = Menu().get();
    Ref<StatusWideViewManager> view = View();
    Ref<ItemStorageManager> storage = ComponentOf<ItemStorageManager>(Storage);
    ::GameManager* gm = Shell().get();
    SoulData* record = Record().get();
    if (!gm || !record) return;
    // In the wide view a tap counts only in the two equipment states and while the chooser is
    // closed. In the storage screen it is refused while the chooser is open and in shop or box
    // mode. Past these checks, either view or storage is present, which the code below relies on.
    if (StatusWideView_Flg) {
        if (!mm || !view || view->EnhanceViewFlg) return;
        if (mm->STATE != MENU::ESTATE::STORY_EQUIP && mm->STATE != MENU::ESTATE::DUNGEON_EQUIP) return;
    } else if (!storage || storage->EnhanceViewFlg || storage->SHOP_FLG || storage->BOX_FLG) {
        return;
    }
    gm->PlaySELECT_SE();
    Ref<ConfirmManager> dialog = ComponentOf<ConfirmManager>(gm->UiCONFIRM);
    if (Enhance_Flg) {
        ConfirmManager::Context c;
        // Storage, not StatusWideView_Flg, selects the screen from here on, as it does in Enhance.
        if (storage) {
            storage->ActiveECore = Ref<GameObject>(gameObject());
            storage->ENHANCE_BKUID = Item.UID;
            storage->ENHANCE_BKITEMTYPE = Item.TYPE;
            c.storage = Storage;
            c.storageflg = true;
        } else {
            view->ActiveECore = Ref<GameObject>(gameObject());
            view->ENHANCE_BKUID = Item.UID;
            // The wide view notes its current MENU where the storage screen notes the item type.
            view->ENHANCE_BKMENU = view->MENU;
            c.storage = view->gameObject() ? Ref<GameObject>(view->gameObject()) : Ref<GameObject>();
            c.storageflg = false;
        }
        if (!dialog) return;
        gm->UiCONFIRM->SetActive(true);
        // The dialog receives the address of this core's copy, so the core must live as long as
        // the dialog uses it.
        c.item = &Item;
        c.enhance = EnhanceDiscription;
        c.ecore = Ref<GameObject>(gameObject());
        dialog->Open(ECONFIRM::ENHANCE_DETAIL, c);
        return;
    }
    bool owned = false;
    // An entry counts only with an amount above 0, and item 6950 does not count: a player who owns
    // nothing but that one gets the alert below.
    for (const ITEM::ItemData& d : record->itemDatas)
        if (d.TYPE == ITEM::EITEMTYPE::ENHANCE && d.AMOUNT > 0 && d.ITEMID != kUnofferedEnhanceItem) owned = true;
    if (!owned) {
        if (!dialog) return;
        gm->UiCONFIRM->SetActive(true);
        ConfirmManager::Context c;
        c.msg = Word("きょうかアイテムをもっていません");
        dialog->Open(ECONFIRM::ALERT_CLOSE, c);
        return;
    }
    // The first empty core of the gear takes the enhancement, whichever empty core was touched.
    const Ref<GameObject> cores = storage ? storage->UiENHANCE : view->UiENHANCE;
    if (!cores) return;
    Transform* t = cores->transform();
    // Child order decides: if the first child is filled and the next two are empty, a tap on the
    // third opens the chooser for the second. Children without an EnhanceManager are passed over,
    // and nothing happens if all are filled.
    for (int i = 0; i < t->childCount(); ++i)
        if (Ref<EnhanceManager> core = t->GetChild(i)->gameObject()->GetComponent<EnhanceManager>();
            core && !core->Enhance_Flg) {
            core->Enhance();
            return;
        }
}

// Runs on the core that will be filled, which need not be the one tapped, so Seq and Item are
// those of the chosen core.
void EnhanceManager::Enhance() {
    if (Ref<ItemStorageManager> storage = ComponentOf<ItemStorageManager>(Storage)) {
        storage->ActiveECore = Ref<GameObject>(gameObject());
        storage->ENHANCE_BKITEMTYPE = Item.TYPE;
        storage->ENHANCE_BKUID = Item.UID;
        storage->AddItem(ITEM::EITEMTYPE::ENHANCE, Seq);
        storage->SwitchEnhanceView(true);
    } else {
        Ref<StatusWideViewManager> view = View();
        if (!view) return;
        view->ActiveECore = Ref<GameObject>(gameObject());
        view->ENHANCE_BKMENU = view->MENU;
        view->ENHANCE_BKUID = Item.UID;
        view->SwitchEnhanceView(true);
        // AddItem is a routine here, and it is started on the view rather than on this core, which
        // makes the view its owner.
        view->StartCoroutine(view->AddItem(Seq));
    }
    if (::MainManager* mm = Menu().get())
        if (mm->UiTITLE_SUB3_TEXT) mm->UiTITLE_SUB3_TEXT->text = "/ENHANCE";
}

// Nothing happens, not even the sound, if the gear is no longer in the record. Otherwise the
// record is changed first, because SetData and RebuildWearer both read the changed gear.
void EnhanceManager::SetEnhance(ITEM::StatusUP uP) {
    SoulData* record = Record().get();
    ITEM::ItemData* gear = record ? ITEM::FindByUID(record->itemDatas, Item.UID) : nullptr;
    if (!gear) return;
    if (::GameManager* gm = Shell().get()) gm->PlayEnhanceSuccess_SE();
    ITEM::FillSlot(*gear, Seq, uP);
    SetData(Seq, *gear, StatusWideView_Flg);
    RebuildWearer(*gear);
}

// The same steps for a soul bit; the argument type selects the matching FillSlot.
void EnhanceManager::SetEnhance(ITEM::SPItemData sb) {
    SoulData* record = Record().get();
    ITEM::ItemData* gear = record ? ITEM::FindByUID(record->itemDatas, Item.UID) : nullptr;
    if (!gear) return;
    if (::GameManager* gm = Shell().get()) gm->PlayEnhanceSuccess_SE();
    ITEM::FillSlot(*gear, Seq, sb);
    SetData(Seq, *gear, StatusWideView_Flg);
    RebuildWearer(*gear);
}

void EnhanceManager::ClearEnhance() {
    SoulData* record = Record().get();
    ITEM::ItemData* gear = record ? ITEM::FindByUID(record->itemDatas, Item.UID) : nullptr;
    if (!gear) return;
    Enhance_Flg = false;
    // ClearSlot gives the id of the item to return, or 0 when there is none. The slot is emptied
    // in either case.
    const int refund = ITEM::ClearSlot(*gear, Seq);
    const ITEM::ItemData cleared = *gear;  // the factory may grow the list
    if (refund != 0)
        if (Ref<ItemManager> factory = LongLived::Factory())
            if (const ITEM::Item* entry = factory->IOBJ ? factory->IOBJ->FindItem(refund) : nullptr)
                factory->MakeItem(*entry);
    // Works from the copy because the gear pointer may no longer be valid once MakeItem has added
    // to the list.
    SetData(Seq, cleared, StatusWideView_Flg);
    RebuildWearer(cleared);
}

// The member's slot holds its own copy of the gear, so a change to the owned record does not reach
// it by itself. An EQUIPID of 0 means nobody wears the gear, and there is nothing to do.
void EnhanceManager::RebuildWearer(const ITEM::ItemData& gear) {
    if (gear.EQUIPID == 0) return;
    SoulData* record = Record().get();
    std::shared_ptr<CData> c = record ? record->FindChara(gear.EQUIPID) : nullptr;
    if (!c) return;
    // Only menu values up to AC2 are looked up as member slots; for a higher one the copy is
    // skipped, but the status update still runs.
    if (static_cast<int>(gear.equipMenu) <= static_cast<int>(MAIN::EquipMenu::AC2))
        if (ITEM::ItemData* slot = ITEM::MemberSlot(*c, gear.equipMenu)) *slot = gear;
    if (::MainManager* mm = Menu().get()) mm->UpdateStatusProcedure(c);
}

// Builds a core with no gear in it. The screen that creates one still has to call SetData, and the
// storage screen must also set Storage, or the core will act for the wide view.
void RegisterEnhanceCoreTemplate() {
    Templates::Register(EnhanceManager::kTemplateName, [] {
        auto root = ObjectBuilder::With<RectTransform>("EnhanceCore");
        UiKit::SetSize(root, {56, 56});
        Ref<Image> frame = root.Add<Image>();
        frame->color = Palette::COLROR_BLUE;
        Ref<EnhanceManager> core = root.Add<EnhanceManager>();
        core->Flame = frame;
        auto centre = UiKit::Box(root, "Core", {0, 0, 0}, {40, 40});
        core->Core = centre.Add<Image>();
        core->Core->color = Palette::COLROR_BLUEDARK;
        // Lets a tap on the centre reach the root, which carries the button.
        core->Core->raycastTarget = false;
        auto add =
            UiKit::Label(root, "addicon", "+", {0, 0, 0}, {40, 40}, 30, TextAnchor::MiddleCenter, Palette::COLROR_Y);
        core->addicon = Ref<GameObject>(add->gameObject());
        Ref<EnhanceManager> self = core;
        // The listener holds a Ref and tests it, so a tap after the core is gone does nothing.
        root.Add<Button>()->onClick.AddListener([self] {
            if (self) self->TouchCore();
        });
        return root.object();
    });
}
