/*
 * Holds what OK and CANCEL do for the confirm dialog's questions. Two tables indexed by the
 * ECONFIRM value map a kind to its handler, and ConfirmOkOf and ConfirmCancelOf hand that handler
 * to the caller. A handler works on what the dialog carries, such as SELECTSLOT, Item or
 * eventdata, and answers with a ConfirmOutcome: closed, reopened on another question, or staying
 * open. Longer exchanges, such as new game or delete, are chains in which Reopen passes the slot
 * on. The dialog's GameManager must be set before a handler runs.
 */
#include "dialogs/ConfirmAnswers.h"

#include <array>
#include <optional>
#include <string>

#include "battle/BattleManager.h"
#include "dialogs/ConfirmDungeonAnswers.h"
#include "dialogs/ConfirmShopAnswers.h"
#include "dialogs/ConfirmSyncBonusAnswer.h"
#include "dialogs/ConfirmWideViewAnswers.h"
#include "dialogs/SaveSlotManager.h"
#include "engine/io/EnumTraits.h"
#include "items/ItemStorageManager.h"
#include "items/YenManager.h"
#include "menu/ButtonEffectManager.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"
#include "world/EventManager.h"
#include "world/rules/RestHeal.h"

namespace {
using E = ECONFIRM;
using M = ConfirmManager;
using O = ConfirmOutcome;

// Empty when the dialog has no GameManager, so each caller tests the result before using it.
Ref<SaveSlotManager> Slots(M& d) {
    return d.GameManager ? ComponentOf<SaveSlotManager>(d.GameManager->UiSAVESLOT) : Ref<SaveSlotManager>{};
}

// Undoes the lock on the slot screen's buttons. A handler that leaves a slot question for good has
// to call it, or the player can't touch a slot again.
void SlotButtonsOn(M& d) {
    if (Ref<SaveSlotManager> s = Slots(d)) s->TouchLockSwitch(true);
}

O Hidden(M& d) {
    d.gameObject()->SetActive(false);
    return O::Closed;
}

// Builds a fresh context with just the slot in it; a message or other value from the last question
// isn't carried over.
O Reopen(M& d, E e, int slot = 0) {
    ConfirmManager::Context c;
    c.SLOT = slot;
    d.Open(e, c);
    return O::Reopened;
}

void BackClear(M& d) {
    if (Ref<GameObject> holder = d.GameManager->BackManager)
        if (Ref<BackManager> stack = holder->GetComponent<BackManager>()) stack->SetClear();
}

// The load ending: the slot screen fades, the stack empties, the dialog goes a moment later.
O LoadEnding(M& d, bool loaded) {
    if (!loaded) return O::Reopened;  // the slot screen reported the failure in this dialog
    if (Ref<SaveSlotManager> s = Slots(d))
        if (Ref<CanvasGroup> group = s->GetComponent<CanvasGroup>()) group->alpha = 0;
    if (d.MainManager) d.MainManager->SAVE_FLG = false;
    BackClear(d);
    // The dialog isn't hidden here as Hidden would do; Closed is reported at once, and the
    // coroutine takes the dialog down after its 0.3 delay.
    d.StartCoroutine(d.WaitDeactive(0.3f));
    return O::Closed;
}

// ---- OK ----

O OkTitle(M& d) {
    d.GameManager->OK_SE();
    if (SoulData* record = d.Record()) record->STOP_PLAYTIME_FLG = true;
    if (d.MainManager && d.MainManager->UiMISSION_BUTTON) d.MainManager->UiMISSION_BUTTON->SetActive(false);
    Ref<CityManager> town = ComponentOf<CityManager>(d.CityManager);
    if (town && town->BPrefab) {
        // The log lives on with the director's object until it goes.
        if (Ref<BattleManager> bm = LongLived::Director()) {
            // The move must come before the Destroy below, which would otherwise take the log
            // window and button along with BPrefab.
            for (const Ref<GameObject>* part : {&bm->UiLOGWINDOW, &bm->UiLOGBUTTON})
                if (*part) (*part)->transform()->SetParent(bm->transform(), false);
        }
        Destroy(town->BPrefab);
    }
    // The menu's ACTION button was the battle's: its focus ring must not come back on the title.
    if (Ref<BattleManager> bm = LongLived::Director())
        if (Ref<ButtonEffectManager> fx = ComponentOf<ButtonEffectManager>(bm->BACTION)) fx->FOCUS(false);
    d.GameManager->GoToTitle(false);
    // The fade runs on the town, not on the dialog, which the next line switches off.
    if (town) town->StartCoroutine(town->StartFade(EFADETYPE::EVENTOUT, false, false, 0.2f, false));
    return Hidden(d);
}
O OkSave(M& d) {
    d.GameManager->OK_SE();
    Ref<SaveSlotManager> s = Slots(d);
    if (!s) return Hidden(d);
    // The write goes to disk off the frame; "saved" comes once it is there. A slot that fails to save keeps
    // its old file and summary, and the screen says so instead. The slot buttons stay locked meanwhile.
    Ref<ConfirmManager> dialog = d.GetComponent<ConfirmManager>();
    // This may run well after OkSave has returned, so it holds a Ref to the dialog and tests it,
    // where the plain reference d could be dangling by then.
    s->SaveConfirmInBackground(d.SELECTSLOT, [dialog](bool saved) {
        if (!dialog) return;
        SlotButtonsOn(*dialog);
        // The dialog was hidden when OkSave returned, so it has to be switched on again to show
        // either result.
        dialog->gameObject()->SetActive(true);
        if (saved) {
            Reopen(*dialog, E::SAVEDE);
            return;
        }
        ConfirmManager::Context c;
        c.msg = dialog->Word("セーブにしっぱいしました");
        dialog->Open(E::ALERT_CLOSE, c);
    });
    return Hidden(d);
}
O OkLoad(M& d) {
    d.GameManager->OK_SE();
    Ref<SaveSlotManager> s = Slots(d);
    if (!s) return Hidden(d);
    // The recovery slot has a loader of its own. Both report whether the load worked, and
    // LoadEnding closes the screens just for a success.
    const bool loaded = d.SELECTSLOT == SaveSlotManager::kRecoverySlot ? s->LoadConfirmRecovery(d.SELECTSLOT)
                                                                       : s->LoadConfirm(d.SELECTSLOT);
    return LoadEnding(d, loaded);
}
// Deletes nothing yet. It leads to a second question with the slot carried along, and there the
// deletion sits on the cancel side, in CancelDelete2.
O OkDelete(M& d) {
    d.GameManager->OK_SE();
    return Reopen(d, E::DELETE2, d.SELECTSLOT);
}
// The button labelled "CANCEL" keeps the slot.
O OkDelete2(M& d) {
    d.GameManager->CANCEL_SE();
    d.SELECTSLOT = 0;
    SlotButtonsOn(d);
    return Hidden(d);
}
// First link of the new game chain: NEW leads to GAMEMODE and that to NOAUTOSAVE, with the chosen
// slot handed on at each step.
O OkNew(M& d) {
    d.GameManager->OK_SE();
    return Reopen(d, E::GAMEMODE, d.SELECTSLOT);
}
O OkSoulOver(M& d) {
    d.GameManager->OK_SE();
    d.GameManager->OpenSOULSAVESLOT(true);
    return Hidden(d);
}
// After a soul-limit loss the chosen slot keeps the record, then the road ends at the title.
O OkSoulOverSave(M& d) {
    d.GameManager->OK_SE();
    Ref<SaveSlotManager> s = Slots(d);
    // Unlike OkSave, this waits for the result, because the way to the title depends on it. A
    // missing slot screen counts as a failed save.
    const bool saved = s && s->SaveConfirm(d.SELECTSLOT);
    if (!saved) {
        SlotButtonsOn(d);
        ConfirmManager::Context c;
        c.msg = d.Word("セーブにしっぱいしました");
        d.Open(E::ALERT_CLOSE, c);
        // Leaving here keeps a failed save from reaching GoToTitle: the slot buttons are free
        // again and SOULSAVEFLG is untouched, so another slot can be tried.
        return O::Reopened;
    }
    if (s) {
        s->SOULSAVEFLG = false;
        s->gameObject()->SetActive(false);
    }
    if (d.MainManager) d.MainManager->SAVE_FLG = false;
    d.GameManager->PlaySE(ESE::SAVE, 1, true);
    d.GameManager->GoToTitle(false);
    return Hidden(d);
}
// The way out without a record: no save is called before the title.
O OkSoulOverFin(M& d) {
    d.GameManager->OK_SE();
    d.gameObject()->SetActive(false);
    d.GameManager->GoToTitle(false);
    if (Ref<GameObject> city = d.CityManager)
        if (Ref<CityManager> c = city->GetComponent<CityManager>(); c && c->BPrefab) Destroy(c->BPrefab);
    return O::Closed;
}
O OkSoulSave(M& d) {
    d.GameManager->OK_SE();
    return Hidden(d);
}
// The chosen difficulty stays in the shell until the new game copies it.
O OkGameMode(M& d) {
    d.GameManager->OK_SE();
    return Reopen(d, E::NOAUTOSAVE, d.SELECTSLOT);
}
O OkContinue(M& d) {
    d.GameManager->OK_SE();
    Ref<SaveSlotManager> s = Slots(d);
    return LoadEnding(d, s && s->LoadConfirmContinue(d.SELECTSLOT));
}
O OkReserve(M& d) {
    d.GameManager->PlaySE(ESE::OK, 1, true);
    if (d.MainManager) d.MainManager->ChangeReserve(d.ID);
    return Hidden(d);
}
Ref<CityManager> Town(M& d) { return ComponentOf<CityManager>(d.CityManager); }
O OkEvent(M& d) {
    d.GameManager->OK_SE();
    // With no town or no event data nothing is run, and the question just closes.
    if (Ref<CityManager> town = Town(d); town && d.eventdata) town->Exe(*d.eventdata, false);
    return Hidden(d);
}

O OkRest(M& d) {
    d.GameManager->OK_SE();
    // A slider at 0 means no rest was chosen, so OK then acts as a plain close.
    if (!d.UiBREAKSlider || d.UiBREAKSlider->value() == 0) return Hidden(d);
    // Blocks further input while BreakExe runs, so a second tap can't start another rest. The
    // dialog stays up, as the coroutine belongs to it.
    if (Ref<CanvasGroup> group = d.GetComponent<CanvasGroup>()) group->interactable = false;
    d.StartCoroutine(d.BreakExe());
    return O::StaysOpen;
}
// The talk's price is taken first; short money keeps the question open with the error line.
O OkQuickHeal(M& d) {
    SoulData* record = d.Record();
    if (!record) return Hidden(d);
    // Holds the money left after paying, or nothing when the player can't afford it; the record
    // itself isn't changed until the balance is stored further down.
    const std::optional<int> left = QuickHealCharge(record->YEN, d.Yen);
    if (!left) {
        d.GameManager->CANCEL_SE();
        d.StartCoroutine(d.ShowERROR(d.Word("おかねがたりません"), 1.0f));
        if (d.UiBUYSEL_TOTALYEN) d.UiBUYSEL_TOTALYEN->color = d.GameManager->COLROR_ALERT;
        return O::StaysOpen;
    }
    d.GameManager->PlaySE(ESE::PURCHASE, 1, true);
    // The balance is stored before UpdateCounter, so that the counter can show the new amount.
    record->YEN = *left;
    if (Ref<GameObject> counter = d.YenManager)
        if (Ref<YenManager> yen = counter->GetComponent<YenManager>()) yen->UpdateCounter();
    d.GameManager->OK_SE();
    d.QuickHeal();
    return O::Closed;
}

// A skill book read by a party member: the member learns its arts (switched on while the member has room for
// more), the card says so, and the storage list of arts is rebuilt without the book's lock marks.
O OkSkillBook(M& d) {
    d.GameManager->OK_SE();
    SoulData* record = d.Record();
    // The dialog's Item is a copy, so the real entry is looked up by UID in the save record.
    // Changes made to the copy alone would be lost.
    ITEM::ItemData* owned = record && d.Item ? ITEM::FindByUID(record->itemDatas, d.Item->UID) : nullptr;
    if (!owned || !d.C) return Hidden(d);
    owned->LEARNINGID = d.C->ID;
    Ref<StatusWideViewManager> view = d.MainManager ? ComponentOf<StatusWideViewManager>(d.MainManager->StatusWideView)
                                                    : Ref<StatusWideViewManager>{};
    // The switch is only turned on here, never off: without the view or without room, the book is
    // still learned but UNIONSWITCH keeps its value.
    if (view && view->CheckUNMax(d.C->ID)) owned->UNIONSWITCH = true;
    // Brings the dialog's copy back in line with the entry just changed.
    d.Item = *owned;
    if (Ref<McUiManager> card = ComponentOf<McUiManager>(d.Mcui)) card->UseSkillBook(*owned, "しゅうとく！");
    if (d.MainManager)
        if (Ref<ItemStorageManager> storage = ComponentOf<ItemStorageManager>(d.MainManager->ItemStroage)) {
            for (const Ref<GameObject>* lock : {&storage->LOCK_BICON, &storage->LOCK})
                if (*lock) (*lock)->SetActive(false);
            // Comes after the entry is updated, so the rebuilt list already sees the book as
            // learned.
            storage->AddItem(ITEM::EITEMTYPE::UNION, 0);
        }
    return Hidden(d);
}

// ---- CANCEL ----

O CancelTitle(M& d) {
    // Backing out doesn't close the dialog but returns it to the OPTION question.
    d.GameManager->CANCEL_SE();
    return Reopen(d, E::OPTION);
}
O CancelSlotQuestion(M& d) {
    SlotButtonsOn(d);
    d.GameManager->CANCEL_SE();
    return Hidden(d);
}
// Differs from CancelSlotQuestion in also forgetting the chosen slot, as CancelDelete2 and
// OkDelete2 do.
O CancelDelete(M& d) {
    SlotButtonsOn(d);
    d.GameManager->CANCEL_SE();
    d.SELECTSLOT = 0;
    return Hidden(d);
}
// The button labelled "OK" deletes.
O CancelDelete2(M& d) {
    d.GameManager->OK_SE();
    // Must run before SELECTSLOT is reset, or it would be given slot 0 instead of the chosen one.
    d.GameManager->Delete(d.SELECTSLOT);
    d.SELECTSLOT = 0;
    if (Ref<SaveSlotManager> s = Slots(d)) s->TouchDelete();
    SlotButtonsOn(d);
    return Hidden(d);
}
O CancelSoulOver(M& d) {
    d.GameManager->CANCEL_SE();
    return Reopen(d, E::SOULOVER_FIN);
}
// Not ending the run takes the player back to the soul-save question, so every way ends at the title.
O CancelSoulOverFin(M& d) {
    d.GameManager->CANCEL_SE();
    return Reopen(d, E::SOULOVER);
}
O CancelSyncBonus(M& d) {
    if (d.SFManager)
        if (Ref<Canvas> canvas = d.SFManager->GetComponent<Canvas>()) canvas->sortingOrder = 0;
    d.GameManager->CANCEL_SE();
    return Hidden(d);
}
// The icon asked about is armed again, so the next tap asks again.
O CancelEvent(M& d) {
    // Each link from town to panel to icon may be missing; the icon then isn't armed, but the
    // question still closes.
    if (Ref<CityManager> town = Town(d))
        if (Ref<EventManager> panel = ComponentOf<EventManager>(town->EventData))
            if (Ref<EventIconManager> icon = ComponentOf<EventIconManager>(panel->SELECTEVENT)) icon->READY_FLG = true;
    d.GameManager->CANCEL_SE();
    return Hidden(d);
}

// Size of both tables. Each ECONFIRM value passed to set must lie below it, because set writes
// without a range check; a new kind numbered 200 or more needs a larger value here.
constexpr int kKinds = 200;

// The braces start every entry empty, and an entry still empty at the end means the kind has no OK
// action. A kind set twice keeps the later handler. ENHANCE_DETAIL and ENHANCE_CLEAR share one
// handler, while ENHANCE has its own.
std::array<ConfirmAnswer, kKinds> OkTable() {
    std::array<ConfirmAnswer, kKinds> t{};
    auto set = [&t](E e, ConfirmAnswer f) { t[static_cast<size_t>(e)] = f; };
    set(E::TILTE, OkTitle);
    set(E::SAVE, OkSave);
    set(E::LOAD, OkLoad);
    set(E::DELETE, OkDelete);
    set(E::DELETE2, OkDelete2);
    set(E::NEW, OkNew);
    set(E::SOULOVER, OkSoulOver);
    set(E::SOULOVER_SAVE, OkSoulOverSave);
    set(E::SOULOVER_FIN, OkSoulOverFin);
    set(E::SOULSAVE, OkSoulSave);
    set(E::ROOM_EXIT, DungeonAnswers::OkExit);
    set(E::EVENT, OkEvent);
    set(E::SKILLBOOK, OkSkillBook);
    set(E::ENHANCE, OkEnhance);
    set(E::ENHANCE_DETAIL, OkEnhanceClear);
    set(E::ENHANCE_CLEAR, OkEnhanceClear);
    set(E::SYNCBONUS, OkSyncBonus);
    set(E::GATE, DungeonAnswers::OkGate);
    set(E::BOSS, DungeonAnswers::OkGate);
    set(E::BREAKTIME, OkRest);
    set(E::FORCE_EXIT, DungeonAnswers::OkExit);
    set(E::CHECK_CUT, DungeonAnswers::OkCheckCut);
    set(E::ROOM_EVENT, DungeonAnswers::OkRoomEvent);
    set(E::Q_QUICKHEAL, OkQuickHeal);
    // Buying one piece and buying a number of them share a handler, while selling has one for
    // each.
    for (E e : {E::SHOP_BUY_COUNT, E::SHOP_BUY_ONLY}) set(e, OkShopBuy);
    set(E::SHOP_SEL_COUNT, OkShopSellCount);
    set(E::SHOP_SEL_ONLY, OkShopSellOne);
    set(E::GAMEMODE, OkGameMode);
    set(E::CONTINUE, OkContinue);
    set(E::CHECK_CUT_RESUME, DungeonAnswers::OkResume);
    set(E::ROOM_EXIT_DISCOVER, DungeonAnswers::OkDiscoveredExit);
    set(E::DUST, OkDust);
    set(E::CHECK_SWITCH, DungeonAnswers::OkSwitch);
    for (E e : {E::Q_NO, E::Q_SUBMISSION}) set(e, DungeonAnswers::OkTalk);
    set(E::ARTS_TO_AWAKE, OkArtsToAwake);
    set(E::AWAKE_TO_ARTS, OkAwakeToArts);
    set(E::RESERVE, OkReserve);
    return t;
}

// Shorter than the OK table: the shop, enhance, BREAKTIME and FORCE_EXIT questions, among others,
// have no entry here, so a caller gets null for them and has to cope with that.
std::array<ConfirmAnswer, kKinds> CancelTable() {
    std::array<ConfirmAnswer, kKinds> t{};
    auto set = [&t](E e, ConfirmAnswer f) { t[static_cast<size_t>(e)] = f; };
    set(E::TILTE, CancelTitle);
    for (E e : {E::SAVE, E::LOAD, E::NEW, E::GAMEMODE, E::SOULOVER_SAVE, E::SOULSAVE, E::CONTINUE})
        set(e, CancelSlotQuestion);
    set(E::DELETE, CancelDelete);
    set(E::DELETE2, CancelDelete2);
    set(E::SOULOVER, CancelSoulOver);
    set(E::SOULOVER_FIN, CancelSoulOverFin);
    set(E::SYNCBONUS, CancelSyncBonus);
    // FORCE_EXIT shares its OK handler with ROOM_EXIT but is left out of this list, so it has no
    // cancel action.
    for (E e : {E::ROOM_EXIT, E::ROOM_EXIT_DISCOVER, E::ROOM_EVENT}) set(e, DungeonAnswers::CancelRoomTouch);
    set(E::EVENT, CancelEvent);
    for (E e : {E::GATE, E::BOSS, E::CHECK_CUT, E::CHECK_CUT_RESUME}) set(e, DungeonAnswers::CancelCheck);
    for (E e : {E::Q_QUICKHEAL, E::Q_NO, E::Q_SUBMISSION}) set(e, DungeonAnswers::CancelTalk);
    set(E::CHECK_SWITCH, DungeonAnswers::CancelCheck);
    return t;
}

// Null stands both for a kind without a handler and for a value outside 0 to 199, so the result
// must be tested before it is called.
ConfirmAnswer Lookup(const std::array<ConfirmAnswer, kKinds>& t, E e) {
    const int v = static_cast<int>(e);
    return v >= 0 && v < kKinds ? t[static_cast<size_t>(v)] : nullptr;
}
}  // namespace

ConfirmAnswer ConfirmOkOf(ECONFIRM e) {
    // Built on the first call and only read after that, so a handler can't be swapped at run time.
    static const auto kTable = OkTable();
    return Lookup(kTable, e);
}

ConfirmAnswer ConfirmCancelOf(ECONFIRM e) {
    // A table apart from the OK one, so adding a kind there doesn't give it a cancel action.
    static const auto kTable = CancelTable();
    return Lookup(kTable, e);
}
