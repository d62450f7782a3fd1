// The storage screen's enhancement slots: one slot widget per slot of the shown gear, the chooser of enhance
// items for an empty slot, its OK and CANCEL, and the return to the gear list after a slot was filled or
// emptied through the dialog.
#include <string>

#include "dialogs/ConfirmManager.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "items/EnhanceManager.h"
#include "items/ItemStorageManager.h"
#include "items/StorageKit.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

using namespace LongLived;
using namespace StorageKit;
using T = ITEM::EITEMTYPE;

namespace {
// Switches the whole scene canvas. Both flags change together: interactable governs the controls,
// blocksRaycasts whether the group catches touches at all.
void SceneInput(bool on) {
    Ref<MainManager> mm = Menu();
    if (!mm) return;
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(mm->SceneCanvas)) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void DestroyChildren(const Ref<GameObject>& parent) {
    if (!parent) return;
    for (Transform* child : parent->transform()->children()) Destroy(Ref<GameObject>(child->gameObject()));
}

void ClearTitleLine() {
    if (Ref<MainManager> mm = Menu())
        if (mm->UiTITLE_SUB3_TEXT) mm->UiTITLE_SUB3_TEXT->text.clear();
}
}  // namespace

// Rebuilds the slot row for one gear. Slots are numbered from 1, so ENHANCEMAX 3 gives 1, 2 and 3,
// and RecolourCores compares against the same numbers.
void ItemStorageManager::ShowEnhanceSlots(const ITEM::ItemData& gear) {
    if (!UiENHANCE) return;
    DestroyChildren(UiENHANCE);
    // Comes before the loop because the loop instantiates ENHANCECOREprefab.
    RegisterEnhanceCoreTemplate();
    for (int seq = 1; seq <= gear.ENHANCEMAX; ++seq) {
        Ref<GameObject> core = Instantiate(ENHANCECOREprefab, UiENHANCE->transform());
        Ref<EnhanceManager> e = ComponentOf<EnhanceManager>(core);
        if (!e) return;
        core->name = "EnhanceSlot" + std::to_string(seq);
        e->Storage = Ref<GameObject>(gameObject());
        e->SetData(seq, gear, false);
        // The slot keeps the gear's list entry, so SELECTEDBUTTON must already be that entry when
        // this method is called.
        e->ItemButton = SELECTEDBUTTON;
    }
}

// Marks the slot being filled and darkens the rest. A seq of 0 matches no slot, as numbering
// starts at 1.
void ItemStorageManager::RecolourCores(int seq) {
    if (!UiENHANCE) return;
    for (Transform* child : UiENHANCE->transform()->children()) {
        Ref<EnhanceManager> core = child->gameObject()->GetComponent<EnhanceManager>();
        if (!core) continue;
        if (core->Seq == seq) {
            if (Ref<Image> own = core->GetComponent<Image>()) own->color = Palette::COLROR_BLUE;
            continue;
        }
        if (core->Flame) core->Flame->color = Palette::COLROR_BLUEDARK;
        // Among the darkened slots a filled core keeps a different shade from an empty one.
        if (core->Core) core->Core->color = core->Enhance_Flg ? Palette::COLROR_BLUEDARK : Palette::COLROR_BLUEDARK2;
    }
}

// Goes back to the list the gear came from. Both armour types lead to the one armour list; a type
// that is not gear rebuilds nothing.
void ItemStorageManager::RebuildEnhancedGearList() {
    switch (ENHANCE_BKITEMTYPE) {
        case T::ARMOR_A:
        case T::ARMOR_B:
            AddItem(T::ARMOR_A);
            break;
        case T::WEAPON:
            AddItem(T::WEAPON);
            break;
        case T::ACCE:
            AddItem(T::ACCE);
            break;
        default:
            break;
    }
}

// Checks the chosen item and opens the confirmation; the gear itself is not changed here. An item
// that is not an enhancement, is the id without a use, or carries no bonus ends after the sound.
void ItemStorageManager::TouchEnhanceOK() {
    Ref<GameManager> gm = Shell();
    if (!gm) return;
    gm->PlaySE(GameManager::ESE::SELECT, 1, true);
    if (!SELECTITEM || SELECTITEM->TYPE != T::ENHANCE || SELECTITEM->ITEMID == 6950) return;
    const ITEM::ItemData& e = *SELECTITEM;
    if (e.STATUSUPs.empty() && e.SPDATAs.empty()) return;
    std::string text =
        gm->ConvT_WORD("<color=\"#2E99F2\">@A</color>を\n@Bにてきようしますか？", gm->ConvT_ItemName(e.ITEMID),
                       ENHANCEGEAR ? gm->ConvT_ItemName(ENHANCEGEAR->ITEMID) : std::string());
    text += "\n\n" + gm->ConvT_WORD("[エンハンスこうか]") + "\n";
    ConfirmManager::Context c;
    // Only one bonus is offered: the first status, or the first soul bit when there is no status.
    // So just one of en_st and en_sb is set.
    if (!e.STATUSUPs.empty()) {
        const ITEM::StatusUP& first = e.STATUSUPs.front();
        // The bonus is copied into a member because the context takes its address; a local would
        // be gone once this method returns.
        EnhanceStatus = ITEM::StatusUP{};
        EnhanceStatus.vALUTYPE = first.vALUTYPE;
        EnhanceStatus.VALUE = first.VALUE;
        text += gm->ConvT_WORD("<color=\"#2E99F2\">ステータス:@A+@B</color>", ChangeStatusString(first.vALUTYPE),
                               std::to_string(first.VALUE));
        c.en_st = &EnhanceStatus;
    } else {
        const ITEM::SPItemData& first = e.SPDATAs.front();
        EnhanceBit = ITEM::SPItemData{};
        EnhanceBit.ESPID = first.ESPID;
        EnhanceBit.COUNT = first.COUNT;
        EnhanceBit.ESPTYPE = first.ESPTYPE;
        EnhanceBit.ETARGETTYPE = first.ETARGETTYPE;
        // The soul bit goes in at level 1 whatever level the item's record has.
        EnhanceBit.LV = 1;
        text +=
            gm->ConvT_WORD("<color=\"#2E99F2\">ソウルビット:@A+@B</color>",
                           GetTypeString(first.ESPTYPE) + gm->ConvT_SBName(first.ESPID), std::to_string(first.COUNT));
        c.en_sb = &EnhanceBit;
    }
    Ref<ConfirmManager> dialog = ComponentOf<ConfirmManager>(gm->UiCONFIRM);
    if (!dialog) return;
    gm->UiCONFIRM->SetActive(true);
    // Points at the value inside SELECTITEM, not at a copy, so it follows the selection and is
    // valid only while one is held.
    c.item = &*SELECTITEM;
    c.enhance = text;
    c.ecore = ActiveECore;
    c.storage = Ref<GameObject>(gameObject());
    c.storageflg = true;
    dialog->Open(ECONFIRM::ENHANCE, c);
}

// Leaves the chooser at once. The list is rebuilt by a coroutine started from AddItem, so the
// entries change a frame later.
void ItemStorageManager::TouchEnhanceCANCEL() {
    SwitchEnhanceView(false);
    SetShown(LOCK_BICON, false);
    SetShown(LOCK, false);
    PlaySE(GameManager::ESE::SELECT);
    ClearTitleLine();
    RebuildEnhancedGearList();
}

// The delayed return, with the dialog passed in. Input is off from the first line until the
// rebuild has been started, so no touch reaches the scene during the wait.
Routine ItemStorageManager::TouchEnhanceCANCEL(float wait, Ref<GameObject> Confirm) {
    SceneInput(false);
    ClearTitleLine();
    SwitchEnhanceView(false);
    SetShown(LOCK_BICON, false);
    SetShown(LOCK, false);
    PlaySE(GameManager::ESE::SELECT);
    co_await Wait(wait);
    // The slot widgets stay through the wait and are cleared just before the list is rebuilt.
    DestroyChildren(UiENHANCE);
    RebuildEnhancedGearList();
    SceneInput(true);
    // The dialog is closed last and may be empty. It loses interactable before it is hidden, so
    // whoever opens it next has to switch that on again.
    if (Confirm) {
        if (Ref<CanvasGroup> group = Confirm->GetComponent<CanvasGroup>()) group->interactable = false;
        Confirm->SetActive(false);
    }
}
