/*
 * Shuts the battle scene off from touch and opens it again. SceneLock blocks the canvas group, the
 * shared buttons, the hand cards and each member's card buttons in one pass. SceneWaitOpen undoes
 * this after a delay: it first lets PlanSceneReopen decide whether the storage button has to be
 * locked, then reopens the canvas, and frees hands and card buttons only when spOpenflg is set.
 * SceneOpen starts that routine with spOpenflg on and returns without waiting for it.
 */
#include "battle/BattleManager.h"

#include <cstdio>
#include <string>

#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/rules/SceneLockRules.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "menu/MainManager.h"

namespace {
// A null object or one without a Button is passed over, so callers can hand in unset fields.
void SetInteractable(const Ref<GameObject>& obj, bool on) {
    if (!obj) return;
    if (auto button = obj->GetComponent<Button>()) button->interactable = on;
}

void SetHandTouches(const Ref<GameObject>& actor, bool on) {
    Ref<Status> status = ComponentOf<Status>(actor);
    if (!status) return;
    for (const auto& card : status->SPPREFABs)
        if (card)
            if (auto trigger = card->GetComponent<EventTrigger>()) trigger->SetEnabled(on);
}

Ref<BcUiManager> CardOf(const Ref<GameObject>& actor) {
    Ref<Status> status = ComponentOf<Status>(actor);
    return status ? ComponentOf<BcUiManager>(status->BCUI) : Ref<BcUiManager>{};
}

void SetCardButtons(const Ref<BcUiManager>& card, bool on) {
    if (!card) return;
    SetInteractable(card->UiABI, on);
    SetInteractable(card->TOUCHRELOADFX, on);
    SetInteractable(card->UiSTORAGE, on);
}
}  // namespace

void BattleManager::SceneLock() {
    if (auto group = ComponentOf<CanvasGroup>(SceneCanvas)) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    LocKButton(false);
    for (const auto& actor : BCHARs) {
        SetHandTouches(actor, false);
        SetCardButtons(CardOf(actor), false);
    }
}

Routine BattleManager::SceneWaitOpen(float w, bool spOpenflg, int seq, bool cutsubend, bool turnprogress) {
    (void)turnprogress;
    co_await Wait(w);
    // Menu state and enemy counts are read after the wait, so the plan fits the scene as it stands
    // at reopening. With no menu the state counts as STORY.
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    MENU::ESTATE state = menu ? menu->STATE : MENU::ESTATE::STORY;
    SceneReopen plan = PlanSceneReopen(cutsubend, state, LiveEnemySEQs.size(), EnemyCount);
    if (plan.lockStorage) LockStorageButton(spOpenflg, seq, plan.targetLock);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", w);
    Debug::Log(std::string(seconds) + "秒でSceneWaitOpenされました！");
    if (auto group = ComponentOf<CanvasGroup>(SceneCanvas)) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    // Without spOpenflg the canvas takes input again, but hand cards and card buttons stay as
    // SceneLock left them.
    if (!spOpenflg) co_return;
    for (const auto& actor : BCHARs) {
        SetHandTouches(actor, true);
        Ref<BcUiManager> card = CardOf(actor);
        // The hand is freed for every member with a Status, the card buttons only where seq and
        // the card's own SEQ allow it.
        if (card && ReleasesCardButtons(seq, card->SEQ)) SetCardButtons(card, true);
    }
}

void BattleManager::SceneOpen(float wait) { StartCoroutine(SceneWaitOpen(wait, true, 9, false, false)); }

void BattleManager::LocKButton(bool FLG) {
    for (const auto& button : {BACTION, BONE, BALL, BOPTION}) SetInteractable(button, FLG);
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    if (!menu || !menu->UiMISSION_BUTTON) return;
    SetInteractable(menu->UiMISSION_BUTTON, FLG);
    if (auto group = menu->UiMISSION_BUTTON->GetComponent<CanvasGroup>()) group->alpha = FLG ? 1 : 0.4f;
}
