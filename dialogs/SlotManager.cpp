/*
 * Turns a touch on a save entry into a question in the confirm dialog. Touch plays the feedback,
 * calls TouchLockSwitch(false) on the screen and starts Decide, which waits briefly and then hands
 * the screen's mode flags and the entry's state to SlotTouchDecision. An empty answer plays the
 * cancel sound and calls TouchLockSwitch(true); otherwise the dialog opens.
 */
#include "dialogs/SlotManager.h"

#include "battle/Blinker.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "dialogs/rules/SlotTouchDecision.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Wait.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

using LongLived::Shell;

void SlotManager::Touch() {
    Ref<GameManager> gm = Shell();
    Ref<SaveSlotManager> screen = ComponentOf<SaveSlotManager>(UiSAVESLOT);
    if (!gm || !screen) return;
    if (TOUCHFX) TOUCHFX->Play();
    gm->PlaySE(ESE::SELECT, 1, true);
    screen->TouchLockSwitch(false);
    StartCoroutine(Decide());
}

void SlotManager::SetFrame(bool current) {
    if (!UiSELECTED) return;
    Ref<Blinker> blink = UiSELECTED->GetComponent<Blinker>();
    if (blink) blink->SetEnabled(current);
    // The blinker is switched off first; a blink stopped halfway could otherwise leave the frame
    // partly transparent.
    if (!current) UiSELECTED->color.a = 1;
}

Routine SlotManager::Decide() {
    co_await Wait(0.1f);
    // Both objects are looked up again, since either may have gone during the wait.
    Ref<GameManager> gm = Shell();
    Ref<SaveSlotManager> screen = ComponentOf<SaveSlotManager>(UiSAVESLOT);
    if (!gm || !screen) co_return;
    SlotTouch t;
    t.deleteMode = screen->DELETE_FLG;
    t.saveMode = screen->SLFLG;
    t.soulSave = screen->SOULSAVEFLG;
    t.recovery = gm->RECOVERY_MODE;
    t.empty = EMPTY;
    t.slot = SLOT;
    auto question = SlotTouchDecision(t);
    if (!question) {
        gm->CANCEL_SE();
        screen->TouchLockSwitch(true);
        co_return;
    }
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.SLOT = question->slot;
    gm->UiCONFIRM->GetComponent<ConfirmManager>()->Open(question->kind, c);
}

void SlotManager::MOVE_SE() {
    Ref<GameManager> gm = Shell();
    Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!gm || !source || !moveSE) return;
    source->PlayOneShot(moveSE, gm->GetVolume(1));
}
