// The entries of the wide view's slot lists: binding with their sort values, the first tap that shows an
// item's details, the second that equips it or switches it, and the equipment change itself for a member
// and for the vessel. Also the enhancement-list entries' taps.
#include <string>

#include "battle/CharaManager.h"
#include "cards/records/SoulPanelObject.h"
#include "dialogs/ConfirmManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/rules/ArtsBonusLine.h"
#include "items/rules/EntrySortValue.h"
#include "items/rules/EquipChange.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/SliderManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/UcUiManager.h"
#include "menu/rules/ArtsConversion.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

using LongLived::Menu;
using LongLived::Record;
using LongLived::Shell;
using LongLived::Word;

namespace {
using M = MAIN::EquipMenu;
using T = ITEM::EITEMTYPE;
using ESE = GameManager::ESE;

// Callers pass the message as a key, since it goes through Word here. The alert sound plays even
// when there is no dialog to open.
void Alert(const std::string& message) {
    ::GameManager* gm = Shell().get();
    if (!gm) return;
    gm->PlaySE(ESE::ALERT, 1, true);
    Ref<ConfirmManager> dialog = ComponentOf<ConfirmManager>(gm->UiCONFIRM);
    if (!dialog) return;
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.msg = Word(message);
    dialog->Open(ECONFIRM::ALERT_CLOSE, c);
}

constexpr float kWideWidth = 740;  // a wide-view entry spans the list

// A card's slot button shows the slot's item again.
void Refill(const Ref<GameObject>& button, std::int64_t uid, M menu, int charaid) {
    // The 1 asks for the slot-button form, whose caption names the slot. `charaid` matters only
    // for a driver's sync rate, and 0 leaves that rate at 0.
    if (Ref<ItemButtonManager> b = ComponentOf<ItemButtonManager>(button))
        b->SetData(uid, menu, 1, CSO::ESORTKEY::GRADE, false, 0, charaid, false);
}

Ref<McUiManager> CardAt(::MainManager& mm, int seq) {
    // A dummy card is passed over even if its SEQ matches. The result is empty when no real card
    // has that SEQ, so callers test it before use.
    for (const Ref<GameObject>& go : mm.McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(go))
            if (card->SEQ == seq && !card->DummyFLG) return card;
    return {};
}

std::string LongBits(::GameManager* gm, const std::vector<ITEM::SPItemData>& bits) {
    std::string out;
    for (const auto& b : bits) {
        // Two bits named A and B give "A+B". The test looks at the text so far and not at the
        // position, so a nameless first bit brings no leading "+", and without the shell the whole
        // result stays empty.
        if (!out.empty()) out += "+";
        out += gm ? gm->ConvT_SBName(b.ESPID) : std::string();
    }
    return out;
}
}  // namespace

// ---- binding ----

void ItemButtonManager::SetWideViewData(std::int64_t uid, M menu, CSO::ESORTKEY sortkey, int charaid) {
    // The shared binding runs first, because the lines below move the parts it has filled and then
    // replace the Item and the sort values it has set.
    SetData(uid, menu, 0, sortkey, false, 0, charaid, false);
    // The list's look: an entry across the list with its selection mark at its left (the entry template
    // brings the mark and the tap, laid out for the storage's narrower lists).
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->SetSize({kWideWidth, 64});
    // Places are counted from the middle of the entry. With a width of 740 the edges are -370 and
    // 370, so the lamp sits at -346 and the count at 180.
    const float left = -kWideWidth / 2, right = kWideWidth / 2;
    // The parameter is generic because both images and texts are placed with it. A missing part is
    // skipped.
    auto place = [](const auto& part, Vector3 at) {
        if (part) part->gameObject()->transform()->localPosition = at;
    };
    place(UiLAMP, {left + 24, 0, 0});
    place(Icon, {left + 66, 0, 0});
    place(SubIcon, {left + 80, -14, 0});
    place(IconLeft, {left + 50, 18, 0});
    place(IconRight, {left + 82, 18, 0});
    if (UiNAME) {
        UiNAME->rectTransform()->SetSize({kWideWidth - 380, 60});
        // The name is 740 - 380 = 360 wide and its position is its middle: -370 + 110 + 180 = -80.
        // The 110 keeps it clear of the lamp and the pictures.
        UiNAME->gameObject()->transform()->localPosition = {left + 110 + (kWideWidth - 380) / 2, -4, 0};
    }
    if (Category) {
        Category->rectTransform()->SetSize({240, 22});
        place(Category, {left + 230, 20, 0});
    }
    place(UiOVER, {right - 40, 16, 0});
    place(Ammount, {right - 190, -2, 0});
    place(Ammountx, {right - 190, 20, 0});
    place(SORTKEYtext, {right - 60, -2, 0});
    place(Slot, {right - 60, 20, 0});
    place(SoulSyncRate, {right - 60, -22, 0});
    if (SoulSyncRateBar) SoulSyncRateBar->gameObject()->transform()->localPosition = {right - 250, -24, 0};
    if (UiSELECT) UiSELECT->transform()->localPosition = {-kWideWidth / 2 + 6, 0, 0};
    if (ButtonBase)
        if (RectTransform* rt = RectTransform::Of(ButtonBase.get())) rt->SetSize({kWideWidth, 64});
    // Item is emptied first so that an empty slot, or a UID no longer in the inventory, is sorted
    // as a blank item and not as the entry's previous one.
    Item = ITEM::ItemData{};
    // The remove entry has no item behind it, so both of its sort values are fixed at 0.
    if (uid == -1) {
        if (UiNAME) UiNAME->text = Word("はずす");
        SORTDATA = 0;
        EQUIPSEQ = 0;
        return;
    }
    if (SoulData* record = Record().get())
        if (const ITEM::ItemData* owned = ITEM::FindByUID(record->itemDatas, uid)) Item = *owned;
    // Both values are worked out from Item, so they must follow the lookup. They replace the ones
    // SetData left.
    EQUIPSEQ = ITEM::EntryWearerOrder(Item);
    SORTDATA = ITEM::EntrySortValue(Item, sortkey);
}

// ---- taps ----

void ItemButtonManager::TouchWideViewItem() {
    // Select tells the two taps apart. In the first branch this method only shows things and
    // leaves the inventory alone; the changes to items and slots all come after that branch's
    // closing return.
    Ref<StatusWideViewManager> view = StatusWideView;
    ::GameManager* gm = Shell().get();
    SoulData* record = Record().get();
    if (!view || !record) return;
    if (!Select) {
        if (!additem_not_selectse_flg && gm) gm->PlaySE(ESE::SELECT, 1, true);
        // The request for silence holds for one tap: it is cleared here whether or not a sound was
        // played.
        additem_not_selectse_flg = false;
        if (UID == -1) {
            // The remove entry has no details to show, so it is selected here and every other
            // entry of the list is deselected. Entries with a wearer still get the SelectOn look
            // although their Select is false.
            for (const Ref<GameObject>& g : view->Items) {
                Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(g);
                if (!e) continue;
                const bool remove = e->UID == -1;
                if (e->UiSELECT) e->UiSELECT->SetActive(remove);
                e->Select = remove;
                remove || e->Item.EQUIPID != 0 ? e->SelectOn() : e->SelectOff();
            }
        }
        // With no item to describe, the panel is refreshed and cleared, and nothing below runs.
        if (UID == -1 || UID == 0) {
            view->RefleshPanel();
            view->SetClear();
            return;
        }
        // The item may have changed since the entry was bound, for example by a switch or a new
        // wearer, so the copy is renewed before its details are shown.
        if (const ITEM::ItemData* owned = ITEM::FindByUID(record->itemDatas, UID)) Item = *owned;
        view->SELECTITEMBUTTON = Ref<GameObject>(gameObject());
        view->SetDetails(Item);
        const std::string descA = gm ? gm->ConvT_ItemDescA(Item.ITEMID) : std::string();
        const std::string descB = gm ? gm->ConvT_ItemDescB(Item.ITEMID) : std::string();
        const M menu = view->MENU;
        const bool offer = WideView::OffersConversion(record->itemDatas, Item);
        if (Item.TYPE == T::UNION) {
            view->OpenPanel3(Item.SOULUNION.FromSPIDs);
            if (view->txtStatus1) view->txtStatus1->text = descA;
            if (view->txtStatus2) {
                // The description is assigned before the bonus line is appended, so repeated taps
                // do not pile up bonus lines. Without a matching card the description stands
                // alone.
                view->txtStatus2->text = descB;
                const SoulPanel* card = gm && gm->SBOBJ ? gm->SBOBJ->Find(Item.SOULUNION.ToSPID) : nullptr;
                if (card)
                    view->txtStatus2->text +=
                        ITEM::ArtsBonusLine([](std::string_view t) { return Word(t); }, card->KIND, card->SPID,
                                            card->VALUE, Item.TOTALMAG, Item.LV);
            }
            if (view->txtLVLabel) {
                // If Word leaves "Lv" as it is, level 9 reads "Lv 9" and level 10 reads "Lv 10 ★".
                // The same limit of 10 disables the level-up button below.
                view->txtLVLabel->text = Word("Lv") + " " + std::to_string(Item.LV) + (Item.LV >= 10 ? " ★" : "");
            }
            if (Item.LV >= 10)
                if (Ref<Button> lvup = ComponentOf<Button>(view->UiLVUP_BUTTON)) lvup->interactable = false;
            if (offer && view->UiARTSTOABI) view->UiARTSTOABI->SetActive(true);
            if (view->txtGradeLabel) view->txtGradeLabel->SetEnabled(false);
            if (view->txtGrade) view->txtGrade->text.clear();
            return;
        }
        if (offer && view->UiARTSTOABI) view->UiARTSTOABI->SetActive(true);
        if (view->txtStatus1 && view->txtStatus2) {
            // In this slot a fixed sentence takes the first text, so the item's first description
            // moves to the second.
            if (menu == M::SB5) view->txtStatus1->text = Word("FLOWゲージが100%のじょうたいではつどうできるアビリティ");
            // Only an empty text is filled, so the sentence above, or anything already written
            // there, is kept.
            if (menu != M::SW && view->txtStatus1->text.empty()) view->txtStatus1->text = descA;
            view->txtStatus2->text = menu == M::SB5 ? descA : descB;
            // An enhanced ability's description gives way to a sentence about its bits, whose
            // names LongBits has joined with "+".
            if (menu == M::SF && Item.ENHANCECOUNT > 0)
                view->txtStatus2->text =
                    gm ? gm->ConvT_WORD("バトルスタートのタイミングで[@A]をロードする", LongBits(gm, Item.SPDATAs))
                       : std::string();
        }
        if (menu == M::AC2)
            view->OpenSyncBonus(Item);
        else
            view->OpenPanel(Item.SPDATAs);
        return;
    }

    // SEQ 4 stands for the vessel, whose slots lie in the record itself. It has to branch off
    // before the cases below, which work with a member's ID.
    if (view->SEQ == 4) {
        ChangeEquipU();
        return;
    }
    // This points into the inventory, so the switches below change the stored item itself and then
    // copy it back into Item. It is null for the remove entry and for an empty slot.
    ITEM::ItemData* owned = UID > 0 ? ITEM::FindByUID(record->itemDatas, UID) : nullptr;
    switch (view->MENU) {
        case M::AC2:
            if (!owned) return;
            // For a view on member 2, a driver worn by member 3 is refused, one worn by 2 is left
            // as it is, and one with EQUIPID 0 is put on. The remove entry has already ended at
            // the test above, so a driver can be exchanged but not taken off here.
            if (owned->EQUIPID != 0 && owned->EQUIPID != view->ID) {
                Alert("そうびちゅうのためはずすことができません");
                return;
            }
            if (owned->EQUIPID == view->ID) return;
            ChangeEquip();
            return;
        case M::SF: {
            if (!owned) return;
            // Switching off needs no check, while switching on must first fit the ability's slots.
            // A refusal returns before the entry's copy, name or look is touched.
            if (owned->UNIONSWITCH) {
                owned->UNIONSWITCH = false;
                if (gm) gm->PlaySE(ESE::CANCEL, 1, true);
            } else if (view->CheckSlotMax(owned->LEARNINGID, owned->SOULABILITY.SLOT)) {
                owned->UNIONSWITCH = true;
                view->PlaySLOTFX();
            } else {
                Alert("アビリティスロットがふそくしています");
                return;
            }
            Item = *owned;
            if (UiNAME && gm) UiNAME->text = (Item.UNIONSWITCH ? "E:" : "") + gm->ConvT_ItemName(Item.ITEMID);
            Item.UNIONSWITCH ? SelectOn() : SelectOff();
            // The slot text and the member's status are brought up to date only after the new
            // switch state is stored.
            if (view->UiSLOTDATA) view->UiSLOTDATA->text = view->GetSlotData();
            if (std::shared_ptr<CData> c = record->FindChara(view->ID)) {
                if (::MainManager* mm = Menu().get()) mm->UpdateStatusProcedure(c);
            }
            if (Item.UNIONSWITCH && gm) gm->PlaySE(ESE::OK, 1, true);
            return;
        }
        case M::UN:
            if (!owned) return;
            // Arts follow the same pattern as abilities, but the check is CheckUNMax and no status
            // update or slot text follows.
            if (owned->UNIONSWITCH) {
                owned->UNIONSWITCH = false;
                if (gm) gm->PlaySE(ESE::CANCEL, 1, true);
            } else if (view->CheckUNMax(owned->LEARNINGID)) {
                owned->UNIONSWITCH = true;
                if (gm) gm->PlaySE(ESE::OK, 1, true);
            } else {
                Alert("これいじょうセットできません");
                return;
            }
            Item = *owned;
            if (UiNAME && gm) UiNAME->text = (Item.UNIONSWITCH ? "E:" : "") + gm->ConvT_ItemName(Item.ITEMID);
            Item.UNIONSWITCH ? SelectOn() : SelectOff();
            return;
        default:
            // The other slots need no check of their own here, and the remove entry takes this way
            // too.
            ChangeEquip();
            return;
    }
}

// ---- the equipment change ----

void ItemButtonManager::ChangeEquip() {
    Ref<StatusWideViewManager> view = StatusWideView;
    ::GameManager* gm = Shell().get();
    SoulData* record = Record().get();
    ::MainManager* mm = Menu().get();
    if (!view || !record || !mm) return;
    std::shared_ptr<CData> c = record->FindChara(view->ID);
    if (!c) {
        Debug::LogError("ItemButtonManager.ChangeEquip: no member " + std::to_string(view->ID));
        return;
    }
    if (gm) gm->PlaySE(ESE::REWARD, 1, true);
    const M menu = view->MENU;
    const bool removal = UID == -1;
    Ref<McUiManager> card = CardAt(*mm, view->SEQ);
    if (removal) {
        ITEM::ItemData* slot = ITEM::MemberSlot(*c, menu);
        if (!slot) return;
        // RefreshEquip is given the item while the slot still holds it; the next line blanks the
        // slot, and the item would be lost to it.
        mm->RefreshEquip(*slot);
        *slot = ITEM::ItemData{};
    } else {
        ITEM::ItemData* owned = ITEM::FindByUID(record->itemDatas, UID);
        if (!owned) return;
        mm->RefreshEquip(*owned);
        // The order of the two conditions matters. WearInSlot makes the change and must run even
        // without a card; with `card` tested first, the equipment would stay unchanged whenever
        // the card is missing. The member's ID is passed on only for AC2, whose button shows a
        // sync rate.
        if (ITEM::WearInSlot(*record, *c, menu, UID) && card)
            Refill(card->SlotButton(menu), UID, menu, menu == M::AC2 ? c->ID : 0);
    }
    // The card shows the slot again after a removal as well, where Refill was not called.
    if (card) card->ReShowEquip(menu);
    // These steps are handed the member, so they must follow the slot change. UpdateStatus comes
    // after them whether or not a CharaManager is found.
    if (Ref<::CharaManager> charas = ComponentOf<::CharaManager>(GameObject::Find(CharaManager::kObjectName))) {
        charas->OpenEquipToStatus(*c);
        charas->MakeDeck(*c, false);
    }
    mm->UpdateStatus(c);
    // The HP bar is told of the change only after UpdateStatus, and only when something was put
    // on.
    if (!removal && card && card->UiHPSLIDER)
        if (Ref<SliderManager> bar = card->UiHPSLIDER->gameObject()->GetComponent<SliderManager>()) bar->OnChange();
}

// The vessel's counterpart of ChangeEquip works on slots of the record and needs no member. An
// absent slot or item does not end it early: the buttons and TouchDefaultEquip at the end run
// either way.
void ItemButtonManager::ChangeEquipU() {
    Ref<StatusWideViewManager> view = StatusWideView;
    ::GameManager* gm = Shell().get();
    SoulData* record = Record().get();
    ::MainManager* mm = Menu().get();
    if (!view || !record || !mm) return;
    if (gm) gm->PlaySE(ESE::REWARD, 1, true);
    const M menu = view->MENU;
    Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(mm->UcUi);
    if (UID == -1) {
        if (ITEM::ItemData* slot = ITEM::VesselSlot(*record, menu)) {
            mm->RefreshEquip(*slot);
            *slot = ITEM::ItemData{};
        }
    } else if (ITEM::ItemData* owned = ITEM::FindByUID(record->itemDatas, UID)) {
        mm->RefreshEquip(*owned);
        // As with a member, the change comes first in the condition so that it happens without a
        // vessel card too. The 0 means there is no wearer whose sync rate could be looked up.
        if (ITEM::VesselWearInSlot(*record, menu, UID) && vessel) Refill(vessel->SlotButton(menu), UID, menu, 0);
    }
    if (vessel) vessel->FadeInButton(true);
    mm->TouchDefaultEquip();
}

// ---- the enhancement list ----

void ItemButtonUseManager::TouchEnhanceItem() {
    Ref<StatusWideViewManager> view = StatusWideView;
    if (!view) return;
    // Select is read here but not set. While it is false a tap shows the details of Item_, and
    // once it is true the tap goes to the view as the confirmation.
    if (!Select) {
        if (::GameManager* gm = Shell().get()) gm->PlaySE(ESE::SELECT, 1, true);
        view->SetDetails(Item_);
        return;
    }
    view->TouchEnhanceOK();
}
