// The wide view's enhancement mode (the list of enhancement items for a core of the shown gear), the
// arts/ability conversion and the ability slots.
#include <string>

#include "dialogs/ConfirmManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/EnhanceManager.h"
#include "menu/MainManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/rules/AbilitySlots.h"
#include "menu/rules/ArtsConversion.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {
using M = MAIN::EquipMenu;
using T = ITEM::EITEMTYPE;

template <class C>
Ref<C> On(const Ref<GameObject>& object) {
    return ComponentOf<C>(object);
}

// Does nothing when the object yields no CanvasGroup, so callers need not check for one.
void SetGroupInteractable(const Ref<GameObject>& g, bool on) {
    if (Ref<CanvasGroup> group = On<CanvasGroup>(g)) group->interactable = on;
}

// Switches clicks on the whole scene canvas. Both flags move together, so a disabled canvas
// neither reacts to clicks nor blocks raycasts; every call with false needs a later call with
// true, or the scene stays dead to input.
void SceneInput(::MainManager* mm, bool on) {
    if (!mm) return;
    if (Ref<CanvasGroup> group = On<CanvasGroup>(mm->SceneCanvas)) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

}  // namespace

// ---- enhancement mode ----

void StatusWideViewManager::SwitchEnhanceView(bool f) {
    SetGroupInteractable(LOCK, !f);
    if (B_SORTKEY) B_SORTKEY->SetActive(!f);
    if (B_ORDER) B_ORDER->SetActive(!f);
    if (UiENHANCEPANEL) UiENHANCEPANEL->SetActive(f);
    EnhanceViewFlg = f;
    if (Ref<Image> line = On<Image>(LINE)) line->color = f ? Palette::COLROR_BLUE : Palette::COLROR_Y;
}

void StatusWideViewManager::BuildCores(const ITEM::ItemData& gear) {
    if (!UiENHANCE) return;
    for (int seq = 1; seq <= gear.ENHANCEMAX; ++seq) {
        Ref<GameObject> core = Instantiate(ENHANCECOREprefab, UiENHANCE->transform());
        if (!core) return;
        // Centres the row on x 0 with 66 units between cores. With ENHANCEMAX 3 the cores land at
        // -66, 0 and 66; with 2 they land at -33 and 33.
        core->transform()->localPosition = {
            static_cast<float>(seq - 1) * 66 - 33 * static_cast<float>(gear.ENHANCEMAX - 1), 0, 0};
        if (Ref<EnhanceManager> e = core->GetComponent<EnhanceManager>()) e->SetData(seq, gear, true);
    }
}

// The chosen core turns bright blue whatever it holds. The others are dimmed, and their centre
// uses one of two dark shades depending on Enhance_Flg, so that difference stays visible while
// choosing.
void StatusWideViewManager::RecolourCores(int seq) {
    if (!UiENHANCE) return;
    Transform* t = UiENHANCE->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Ref<EnhanceManager> core = t->GetChild(i)->gameObject()->GetComponent<EnhanceManager>();
        if (!core) continue;
        if (core->Seq == seq) {
            if (core->Flame) core->Flame->color = Palette::COLROR_BLUE;
            if (core->Core) core->Core->color = Palette::COLROR_BLUE;
        } else {
            if (core->Flame) core->Flame->color = Palette::COLROR_BLUEDARK;
            if (core->Core)
                core->Core->color = core->Enhance_Flg ? Palette::COLROR_BLUEDARK : Palette::COLROR_BLUEDARK2;
        }
    }
}

// Builds the question and opens the confirm dialog; nothing is applied here. SELECTITEM is the
// enhancement item picked from the list, while the gear receiving it is found again through
// ENHANCE_BKUID.
void StatusWideViewManager::TouchEnhanceOK() {
    ::GameManager* gm = Shell();
    ::SoulData* record = Record();
    if (!gm || !record || !SELECTITEM) return;
    gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    const ITEM::ItemData* gear = ITEM::FindByUID(record->itemDatas, ENHANCE_BKUID);
    const ITEM::ItemData& e = *SELECTITEM;
    std::string text = gm->ConvT_WORD("<color=\"#2E99F2\">@A</color>を\n@Bにてきようしますか？",
                                      gm->ConvT_ItemName(e.ITEMID), gear ? gm->ConvT_ItemName(gear->ITEMID) : "");
    text += "\n\n" + gm->ConvT_WORD("[エンハンスこうか]") + "\n";
    ConfirmManager::Context c;
    // Only one effect is offered: the first status bonus if there is any, otherwise the first soul
    // bit. An item with neither opens no dialog, although the select sound has already played.
    if (!e.STATUSUPs.empty()) {
        const ITEM::StatusUP& first = e.STATUSUPs.front();
        text += gm->ConvT_WORD("<color=\"#2E99F2\">ステータス:@A+@B</color>", ChangeStatusString(first.vALUTYPE),
                               std::to_string(first.VALUE));
        // The context carries a pointer, so the effect is copied into a member that outlives this
        // call. Starting from a fresh value keeps nothing from an earlier question.
        EnhanceStatus = ITEM::StatusUP{};
        EnhanceStatus.vALUTYPE = first.vALUTYPE;
        EnhanceStatus.VALUE = first.VALUE;
        EnhanceStatus.ENHANCE_SEQ = 0;
        c.en_st = &EnhanceStatus;
    } else if (!e.SPDATAs.empty()) {
        const ITEM::SPItemData& first = e.SPDATAs.front();
        text +=
            gm->ConvT_WORD("<color=\"#2E99F2\">ソウルビット:@A+@B</color>",
                           GetTypeString(first.ESPTYPE) + gm->ConvT_SBName(first.ESPID), std::to_string(first.COUNT));
        EnhanceBit = ITEM::SPItemData{};
        EnhanceBit.ESPID = first.ESPID;
        EnhanceBit.COUNT = first.COUNT;
        EnhanceBit.ESPTYPE = first.ESPTYPE;
        EnhanceBit.ETARGETTYPE = first.ETARGETTYPE;
        EnhanceBit.LV = 1;
        c.en_sb = &EnhanceBit;
    } else {
        return;
    }
    Ref<ConfirmManager> dialog = On<ConfirmManager>(gm->UiCONFIRM);
    if (!dialog) return;
    gm->UiCONFIRM->SetActive(true);
    // Points into the optional itself, so it is valid only while SELECTITEM keeps its value;
    // SetClear empties it.
    c.item = &*SELECTITEM;
    c.enhance = text;
    c.ecore = ActiveECore;
    c.storage = Ref<GameObject>(gameObject());
    c.storageflg = false;
    dialog->Open(ECONFIRM::ENHANCE, c);
}

// Leaves the mode from the dialog. The scene ignores input from the first line until the list is
// being rebuilt, which covers the wait as well. The dialog reference is taken by value so that it
// survives the suspension.
Routine StatusWideViewManager::TouchEnhanceCANCEL(float wait, Ref<GameObject> dialog) {
    SceneInput(Menu(), false);
    if (::MainManager* mm = Menu())
        if (mm->UiTITLE_SUB3_TEXT) mm->UiTITLE_SUB3_TEXT->text.clear();
    SwitchEnhanceView(false);
    SetGroupInteractable(LOCK, true);
    co_await Wait(wait);
    if (UiENHANCE) {
        Transform* t = UiENHANCE->transform();
        for (int i = 0; i < t->childCount(); ++i) Destroy(Ref<GameObject>(t->GetChild(i)->gameObject()));
    }
    // The category buttons return only when the menu remembered in ENHANCE_BKMENU is MW or SW.
    if ((ENHANCE_BKMENU == M::MW || ENHANCE_BKMENU == M::SW) && UiCATEGORY) UiCATEGORY->SetActive(true);
    if (::GameManager* gm = Shell()) gm->PlaySE(::GameManager::ESE::CANCEL, 1, true);
    StartCoroutine(LockButton(0.1f));
    // The old entries, previews and details go before AddItem starts, so the new list is not mixed
    // with leftovers. SetClear also drops SELECTITEM, so a pointer to it must not be used from
    // here on.
    ClearItems();
    RefleshPanel();
    SetClear();
    StartCoroutine(AddItem(0));
    SceneInput(Menu(), true);
    if (dialog) {
        if (Ref<CanvasGroup> group = dialog->GetComponent<CanvasGroup>()) group->interactable = false;
        dialog->SetActive(false);
    }
}

// Leaves the mode without a dialog: the same steps in a single call, with no wait and no removal
// of the cores under UiENHANCE.
void StatusWideViewManager::TouchEnhanceCANCEL() {
    ::MainManager* mm = Menu();
    SceneInput(mm, false);
    if (mm && mm->UiTITLE_SUB3_TEXT) mm->UiTITLE_SUB3_TEXT->text.clear();
    SwitchEnhanceView(false);
    SetGroupInteractable(LOCK, true);
    if (::GameManager* gm = Shell()) gm->PlaySE(::GameManager::ESE::CANCEL, 1, true);
    if ((ENHANCE_BKMENU == M::MW || ENHANCE_BKMENU == M::SW) && UiCATEGORY) UiCATEGORY->SetActive(true);
    StartCoroutine(LockButton(0.1f));
    ClearItems();
    RefleshPanel();
    SetClear();
    StartCoroutine(AddItem(0));
    SceneInput(mm, true);
}

// ---- the arts/ability conversion ----

void StatusWideViewManager::TouchChangeArtsToAbi() {
    ::GameManager* gm = Shell();
    if (!gm || !SELECTITEM) return;
    gm->PlaySE(::GameManager::ESE::OK, 1, true);
    ECONFIRM kind;
    std::string text;
    // The item's type picks the direction: SOULFUL asks about becoming arts, UNION about becoming
    // an ability, and other types open nothing. The level rule appears only in the question's
    // text; the level is not tested here.
    if (SELECTITEM->TYPE == T::SOULFUL) {
        kind = ECONFIRM::AWAKE_TO_ARTS;
        text = gm->ConvT_WORD("アーツにへんかんしますか？");
    } else if (SELECTITEM->TYPE == T::UNION) {
        kind = ECONFIRM::ARTS_TO_AWAKE;
        text = gm->ConvT_WORD(
            "レベル4いじょうのアーツをアビリティにへんかんできます\nアビリティにへんかんしますか？\n\n<color=\"#"
            "FF1010\">*"
            "アーツのレベルは3ダウンします</color>");
    } else {
        return;
    }
    Ref<ConfirmManager> dialog = On<ConfirmManager>(gm->UiCONFIRM);
    if (!dialog) return;
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.item = &*SELECTITEM;
    c.msg = text;
    dialog->Open(kind, c);
}

void StatusWideViewManager::ChangeArtsToAbi(ITEM::ItemData& arts) { WideView::ChangeArtsToAbi(arts); }

void StatusWideViewManager::ChangeAbiToArts(ITEM::ItemData& ability) {
    // A switched-on ability is switched off first, and the gauge is refreshed after that because
    // GetSlotData counts the used slots anew.
    if (ability.UNIONSWITCH) {
        ability.UNIONSWITCH = false;
        if (UiSLOTDATA) UiSLOTDATA->text = GetSlotData();
    }
    // CheckUNMax runs after the switch-off and tells the conversion whether the learner has room
    // for one more active art.
    WideView::ChangeAbiToArts(ability, CheckUNMax(ability.LEARNINGID));
}

// ---- ability slots and the arts limit ----

int StatusWideViewManager::GetEquipSlot(int id) {
    ::SoulData* record = Record();
    return record ? WideView::UsedAbilitySlots(record->itemDatas, id) : 0;
}

// The gauge follows the member at SEQ, not the ID field, and is empty when there is no such
// member.
std::string StatusWideViewManager::GetSlotData() {
    std::shared_ptr<CData> c = MemberAtSeq();
    if (!c) return {};
    return WideView::SlotGauge(GetEquipSlot(c->ID), c->ABI_SLOT);
}

bool StatusWideViewManager::CheckSlotMax(int id, int select_item_slot) {
    ::SoulData* record = Record();
    if (!record) return false;
    auto member = record->FindChara(id);
    if (!member) return false;
    // Filling the last slot is allowed. With ABI_SLOT 10 and 7 used, an ability of 3 fits (10 <=
    // 10) and one of 4 does not.
    return WideView::UsedAbilitySlots(record->itemDatas, id) + select_item_slot <= member->ABI_SLOT;
}

bool StatusWideViewManager::CheckUNMax(int id) {
    ::SoulData* record = Record();
    if (!record) return false;
    ::GameManager* gm = Shell();
    const int max = gm ? gm->GetArtsMax() : GameManager::kArtsMax;
    // Strictly less, because the count excludes the art about to be added: with a limit of 4,
    // three active arts pass and four fail.
    return WideView::ArtsOn(record->itemDatas, id) < max;
}

void StatusWideViewManager::PlaySLOTFX() {
    if (SLOTFX) SLOTFX->SetActive(true);
}
