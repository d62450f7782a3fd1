// The party card's touches: the eight slot buttons and the status button open the wide view through the
// menu, the swap button asks the reserve question, and the touch panel uses the item selected in the
// storage on this member.
#include <algorithm>
#include <string>

#include "cutscenes/FukidashiManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "items/ItemButtonManager.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "items/records/ItemObjects.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/rules/ReserveSwap.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using LongLived::Record;

namespace {
using EquipMenu = MAIN::EquipMenu;
using T = ITEM::EITEMTYPE;

// Gives an empty Ref without a menu, so callers test the result before they touch the view.
Ref<StatusWideViewManager> View(::MainManager* mm) {
    return mm ? ComponentOf<StatusWideViewManager>(mm->StatusWideView) : Ref<StatusWideViewManager>();
}

// The one dialog, shown; empty (logged) without a shell or a dialog.
Ref<ConfirmManager> Dialog(::GameManager* gm) {
    Ref<ConfirmManager> dialog = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>();
    if (!dialog) {
        Debug::LogError("McUiManager: no dialog to ask with");
        return {};
    }
    // The dialog object is made active before it is handed back, so a caller that gets one must go
    // on to call Open on it.
    gm->UiCONFIRM->SetActive(true);
    return dialog;
}

}  // namespace

// Shows slot m of this card's member in the wide view. When the view already shows another menu,
// that one is put back first (button faded in, default equip, change allowed), and only then are
// the title, the faded button and the view set for m.
void McUiManager::TouchSlot(EquipMenu m, const char* slotWord) {
    ::MainManager* mm = Menu();
    if (!mm) return;
    // Read before anything changes: TouchDefaultEquip and TouchStatus act on the menu below, while
    // the tutorial step at the end needs to know how things stood when the touch came.
    const bool wasOpen = mm->EquipOpen;
    if (wasOpen) {
        Ref<StatusWideViewManager> view = View(mm);
        // A second touch on the slot already shown ends here, with no sound and nothing reopened.
        if (view && view->MENU == m) return;
        FadeInButton();
        mm->TouchDefaultEquip();
        AllowChange(true);
    } else if (::GameManager* gm = Shell()) {
        gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    }
    mm->ShowTitle(true, "EQUIP", std::string("/") + Word(slotWord));
    FadeButton(m);
    // SELECTUID is refreshed and handed to the view before TouchStatus, so the view has it when
    // the menu opens m. A slot button without an ItemButtonManager leaves the earlier uid in
    // place.
    if (Ref<ItemButtonManager> entry = ComponentOf<ItemButtonManager>(SlotButton(m))) SELECTUID = entry->UID;
    if (Ref<StatusWideViewManager> view = View(mm)) view->SELECTUID = SELECTUID;
    mm->TouchStatus(SEQ, m, ID);
    AllowChange(false);

    // The soul driver tutorial belongs to AC2 opened from a closed view. Coming from another slot
    // skips it without recording it, so it can still appear on a later touch.
    if (m != EquipMenu::AC2 || wasOpen) return;
    SoulData* record = Record().get();
    if (!record) return;
    const bool seen = std::ranges::any_of(record->TutorialDatas, [](const SoulDataRecord::TutorialData& t) {
        return t.TutorialID == ECONFIRM::TR_SOULDRIVER;
    });
    if (seen) return;
    // Both pages are recorded before the dialog is looked up, so the tutorial counts as seen even
    // if there is no dialog to show it. The second page follows the first through enext1.
    record->TutorialDatas.push_back({ECONFIRM::TR_SOULDRIVER, false});
    record->TutorialDatas.push_back({ECONFIRM::TR_SOULDRIVER_1, false});
    if (Ref<ConfirmManager> dialog = Dialog(Shell())) {
        ConfirmManager::Context c;
        c.msg = Word("-ソウルドライバー-");
        c.enext1 = ECONFIRM::TR_SOULDRIVER_1;
        c.enext1_msg = Word("-ソウルドライバー(ボーナス)-");
        dialog->Open(ECONFIRM::TR_SOULDRIVER, c);
    }
}

void McUiManager::TouchEquip_MW() { TouchSlot(EquipMenu::MW, "MAIN WEAPON"); }
void McUiManager::TouchEquip_SW() { TouchSlot(EquipMenu::SW, "SUB WEAPON"); }
void McUiManager::TouchEquip_AR1() { TouchSlot(EquipMenu::AR1, "ARMOR"); }
// The second armour's caption elsewhere in the menu is "ARMOR2"; its title says the same.
void McUiManager::TouchEquip_AR2() { TouchSlot(EquipMenu::AR2, "ARMOR2"); }
void McUiManager::TouchEquip_AC1() { TouchSlot(EquipMenu::AC1, "ACCESSORY"); }
void McUiManager::TouchEquip_AC2() { TouchSlot(EquipMenu::AC2, "SOUL DRIVER"); }
void McUiManager::TouchEquip_SF() { TouchSlot(EquipMenu::SF, "ABILITY"); }
void McUiManager::TouchEquip_UN() { TouchSlot(EquipMenu::UN, "ARTS"); }

void McUiManager::TouchStatus() {
    ::MainManager* mm = Menu();
    // Outside the two equip states the button does nothing; TouchSlot makes no such test.
    if (!mm || (mm->STATE != MENU::ESTATE::STORY_EQUIP && mm->STATE != MENU::ESTATE::DUNGEON_EQUIP)) return;
    ::GameManager* gm = Shell();
    if (mm->EquipOpen) {
        Ref<StatusWideViewManager> view = View(mm);
        if (view && view->MENU == EquipMenu::STATUS) return;
        // Switching over from an open slot sounds as CANCEL, opening from the closed state as
        // SELECT.
        if (gm) gm->PlaySE(::GameManager::ESE::CANCEL, 1, true);
        mm->TouchDefaultEquip();
        AllowChange(true);
    } else if (gm) {
        gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    }
    mm->ShowTitle(true, "EQUIP", std::string("/") + Word("STATUS"));
    mm->TouchStatus(SEQ, EquipMenu::STATUS, ID);
    AllowChange(false);
}

// Only asks the question: no member is exchanged here. The dialog gets this member's ID along with
// the text, in which @A stands for this member's name and @B for the reserve's, empty when there
// is no reserve member.
void McUiManager::TouchChange() {
    ::GameManager* gm = Shell();
    SoulData* record = Record().get();
    if (!gm || !record || !C) return;
    std::shared_ptr<CData> reserve = ReserveMember(*record);
    gm->PlaySELECT_SE();
    Ref<ConfirmManager> dialog = Dialog(gm);
    if (!dialog) return;
    ConfirmManager::Context c;
    c.msg = gm->ConvT_WORD("@Aと@Bをいれかえますか？", gm->ConvT_WORD(C->NAME),
                           reserve ? gm->ConvT_WORD(reserve->NAME) : std::string());
    c.id = C->ID;
    dialog->Open(ECONFIRM::RESERVE, c);
}

// Opens the given menu again even if it is the one on show, which TouchSlot would refuse. It plays
// no sound and leaves the title alone.
void McUiManager::ReShowEquip(EquipMenu menu) {
    ::MainManager* mm = Menu();
    if (!mm) return;
    FadeInButton();
    mm->TouchDefaultEquip();
    AllowChange(true);
    FadeButton(menu);
    // Relies on the order of EquipMenu: a menu numbered above AC2 keeps the SELECTUID from before,
    // and the view is given that value.
    if (static_cast<int>(menu) <= static_cast<int>(EquipMenu::AC2))
        if (Ref<ItemButtonManager> entry = ComponentOf<ItemButtonManager>(SlotButton(menu))) SELECTUID = entry->UID;
    if (Ref<StatusWideViewManager> view = View(mm)) view->SELECTUID = SELECTUID;
    mm->TouchStatus(SEQ, menu, ID);
    AllowChange(false);
}

// ---- item use ----

Routine McUiManager::WaitTouchItemUse(Ref<::MainManager> menu, float wait) {
    if (menu) menu->WaitTouchItemUse = true;
    co_await Wait(wait);
    // The menu is tested again because it may have gone during the wait.
    if (menu) menu->WaitTouchItemUse = false;
}

void McUiManager::TouchItemUse() {
    ::MainManager* mm = Menu();
    if (!mm || !mm->ItemStroage || mm->WaitTouchItemUse) return;
    Ref<ItemStorageManager> storage = ComponentOf<ItemStorageManager>(mm->ItemStroage);
    if (!storage || !storage->SELECTITEM) return;
    // The guard belongs to the menu, so it also ends when this card is rebuilt meanwhile.
    mm->StartCoroutine(WaitTouchItemUse(Ref<::MainManager>(mm), 0.3f));
    const ITEM::ItemData item = *storage->SELECTITEM;
    // The selection is a copy made when it was chosen; the lock may have changed since on the owned record.
    bool locked = item.LOCK;
    // The owned record is found by UID; when it is not there, the copy's own lock flag stands.
    if (::SoulData* record = LongLived::Record().get())
        if (const ITEM::ItemData* owned = ITEM::FindByUID(record->itemDatas, item.UID)) locked = owned->LOCK;
    // The storage's catalogue, else the item factory's: both are the one catalogue.
    std::shared_ptr<const ITEM::ItemObjects> catalogue = storage->IOBJ;
    if (!catalogue)
        if (Ref<ItemManager> factory = LongLived::Factory()) catalogue = factory->IOBJ;
    ::GameManager* gm = Shell();
    // Called from the branches that react, so an ignored item makes no sound.
    auto select = [gm] {
        if (gm) gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    };
    auto lockAlert = [this, gm] {
        if (Ref<ConfirmManager> dialog = Dialog(gm)) {
            ConfirmManager::Context c;
            c.msg = Word("このアイテムはロックされています");
            dialog->Open(ECONFIRM::ALERT_CLOSE, c);
        }
    };
    switch (item.TYPE) {
        case T::USE:
        case T::USE_BATTLE:
            select();
            if (locked)
                lockAlert();
            else
                OpenBalloon(Word("ふぅ"), item, false);
            break;
        case T::OTHER: {
            const ITEM::Item* entry = catalogue ? catalogue->FindItem(item.ITEMID) : nullptr;
            // An OTHER item counts as usable only if its catalogue entry carries CORE_FLG; without
            // a catalogue or an entry the tap ends silently.
            if (!entry || !entry->CORE_FLG) break;
            select();
            if (locked)
                lockAlert();
            else
                OpenBalloon("SYNC RATE\nUP!", item, false);
            break;
        }
        case T::UNION: {
            select();
            // The dialog is fetched first since both outcomes need it: a locked book shows the
            // alert in it, an unlocked one the SKILLBOOK question.
            Ref<ConfirmManager> dialog = Dialog(gm);
            if (!dialog) break;
            if (locked) {
                ConfirmManager::Context c;
                c.msg = Word("このアイテムはロックされています");
                dialog->Open(ECONFIRM::ALERT_CLOSE, c);
                break;
            }
            ITEM::ItemMonoRef skill = catalogue ? catalogue->Find(item.ITEMID) : ITEM::ItemMonoRef();
            ConfirmManager::Context c;
            c.skill = skill.get();
            c.c = C;
            // Points at the storage's own selection, not at the local copy, which is gone once
            // this method returns.
            c.item = &*storage->SELECTITEM;
            c.mcui = Ref<GameObject>(gameObject());
            c.itembutton = storage->SelectiveButton;
            c.newup = UnionNewOrUpFLG;
            dialog->Open(ECONFIRM::SKILLBOOK, c);
            break;
        }
        default:
            break;
    }
}

// Keeps one balloon per card by destroying the previous one. The new one hangs from BITEMUSE, or
// from the card itself without it, and its FukidashiManager runs the use; statusUp is passed
// through to UseItem.
void McUiManager::OpenBalloon(const std::string& msg, ITEM::ItemData item, bool statusUp) {
    if (Fukidashi) Destroy(Fukidashi);
    Fukidashi = Instantiate(FukidashiPrefab, BITEMUSE ? BITEMUSE->transform() : transform());
    Ref<FukidashiManager> balloon = ComponentOf<FukidashiManager>(Fukidashi);
    if (!balloon) return;
    Fukidashi->transform()->localPosition = {5, 100, 0};
    // The balloon rises over the storage list; taps go through it to the entries (it only fades, it stays).
    if (Ref<CanvasGroup> group = Fukidashi->GetComponent<CanvasGroup>()) group->blocksRaycasts = false;
    // The use runs on the balloon, so a balloon replaced meanwhile takes its routine with it.
    balloon->StartCoroutine(balloon->UseItem(msg, std::move(item), Ref<GameObject>(gameObject()), false, statusUp));
}

// The unnamed string is ignored: the balloon's text is fixed here, as it is in UseAbilityBonus.
void McUiManager::UseSkillBook(ITEM::ItemData item, std::string) {
    OpenBalloon(Word("あらたなアーツを\nしゅうとく！"), std::move(item), false);
}

void McUiManager::UseAbilityBonus(ITEM::ItemData item, std::string) {
    OpenBalloon(Word("あらたなアビリティを\nしゅうとく！"), std::move(item), false);
}

// No item is involved, so an empty ItemData goes along and statusUp is true.
void McUiManager::UseStatusUp(std::string msg) { OpenBalloon(msg, ITEM::ItemData{}, true); }
