/*
 * Carries out the player's reply to a question raised during exploration. An OK or CANCEL answer
 * plays its sound, passes the choice on to the running BattleManager, the tapped node or the town
 * clock, hides the dialog and reports Closed. What the question was about travels in the
 * ConfirmManager's own fields (CID, MSG, ES, ROOM, DungeonResumeID), which have to be filled
 * before the button is pressed. Close serves the kinds that end by being dismissed instead.
 */
#include "dialogs/ConfirmDungeonAnswers.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/ConfirmManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/RoomManager.h"

namespace DungeonAnswers {
namespace {

using O = ConfirmOutcome;

// Most answers can end on this. Those that must hide first and call the director afterwards use it
// early and return Closed themselves.
O Hidden(ConfirmManager& d) {
    d.gameObject()->SetActive(false);
    return O::Closed;
}

Ref<RoomManager> TappedNode(BattleManager& bm) { return ComponentOf<RoomManager>(bm.TOUCHROOM); }

// The way out costs time: a minute through an exit, a quarter of an hour for the forced exit.
void ChargeExit(ECONFIRM kind) {
    // The coroutine is started on the town, since the dialog is hidden in the same call. Without a
    // town no time is charged and the exit still goes ahead.
    if (Ref<CityManager> town = LongLived::Town()) {
        if (kind == ECONFIRM::FORCE_EXIT)
            town->StartCoroutine(town->UpdateTimeC(0, 15, 0.05f, 1, false));
        else
            town->StartCoroutine(town->UpdateTimeC(0, 1, 0.5f, 1, false));
    }
}

}  // namespace

O OkExit(ConfirmManager& d) {
    ChargeExit(d.eCONFIRM);
    d.GameManager->OK_SE();
    if (Ref<BattleManager> bm = LongLived::Director()) bm->D_EVENT_Exit();
    return Hidden(d);
}

// ROOM_EXIT_DISCOVER is not FORCE_EXIT, so ChargeExit takes one minute here.
O OkDiscoveredExit(ConfirmManager& d) {
    ChargeExit(d.eCONFIRM);
    d.GameManager->OK_SE();
    if (Ref<BattleManager> bm = LongLived::Director()) bm->D_EVENT_Exit_Discover();
    return Hidden(d);
}

O OkRoomEvent(ConfirmManager& d) {
    d.GameManager->OK_SE();
    // Lowered before GO, so the node does not start with a cancel still standing.
    if (Ref<BattleManager> bm = LongLived::Director()) bm->DUNGEON_LOAD_EVENT_CANCEL = false;
    if (Ref<RoomManager> node = ComponentOf<RoomManager>(d.ROOM)) node->GO(false);
    return Hidden(d);
}

O OkGate(ConfirmManager& d) {
    d.GameManager->OK_SE();
    Ref<BattleManager> bm = LongLived::Director();
    const bool boss = d.eCONFIRM == ECONFIRM::BOSS;
    // The boss test comes first: a BOSS question gets the boss music even while SGATE_FLG is set.
    if (boss)
        d.GameManager->PlaySubBgm(EBGM::BATTLE_BOSS, 1, true);
    else if ((bm && bm->SGATE_FLG) || LongLived::IsCleared(CUT::ECUTID::DOC_GATE01))
        d.GameManager->PlaySubBgm(EBGM::BATTLE_SGATE, 1, true);
    else
        d.GameManager->PlaySubBgm(EBGM::BATTLE_GATE, 1, true);
    // The enemy group has to be in place before ConfirmBattle is called below.
    if (Ref<GameObject> hub = GameObject::Find(CharaManager::kObjectName))
        if (Ref<CharaManager> chara = hub->GetComponent<CharaManager>()) chara->SetEnemyGroup(d.ES);
    if (bm) bm->ConfirmBattle(0.2f, !boss, boss);
    return Hidden(d);
}

O OkSwitch(ConfirmManager& d) {
    d.GameManager->OK_SE();
    // Copied by value, so SwitchON gets this question's text even if d.MSG is rewritten meanwhile.
    const std::string msg = d.MSG;
    // Hidden before SwitchON: the other way round would also hide a dialog that the switch had
    // just opened.
    Hidden(d);
    if (Ref<BattleManager> bm = LongLived::Director()) bm->SwitchON(msg);
    return O::Closed;
}

O OkCheckCut(ConfirmManager& d) {
    d.GameManager->OK_SE();
    Ref<BattleManager> bm = LongLived::Director();
    if (bm) LongLived::SetGroupAlpha(bm->UiDATETIME, 0);  // the sub cut scene plays without the clock
    if (bm) bm->AwakeCutSubEvent(d.CID);
    return Hidden(d);
}

O OkResume(ConfirmManager& d) {
    d.GameManager->OK_SE();
    Ref<BattleManager> bm = LongLived::Director();
    if (bm && bm->UiDATETIME) bm->UiDATETIME->SetActive(false);
    if (d.MainManager) {
        d.MainManager->DUNGEON_RESUME_EVENT_ID = d.DungeonResumeID;
        d.MainManager->DUNGEON_RESUME_FLG = d.MainManager->DUNGEON_CHECK_RESUME_FLG = true;
    }
    if (SoulData* record = d.Record()) {
        record->CURRENT_EVENTID = d.DungeonResumeID;
        // NONE is not recorded, and an event already in the list is not added twice.
        if (d.CID != CUT::ECUTID::NONE && std::ranges::find(record->CLEAREVENTs, d.CID) == record->CLEAREVENTs.end())
            record->CLEAREVENTs.push_back(d.CID);
    }
    if (Ref<CityManager> town = LongLived::Town()) town->PrevEventID = d.DungeonResumeID;
    // Leaving comes last, once the main manager, the record and the town all hold the same resume
    // id.
    if (bm) bm->D_EVENT_Exit();
    return Hidden(d);
}

O OkTalk(ConfirmManager& d) {
    d.GameManager->OK_SE();
    Hidden(d);
    if (Ref<BattleManager> bm = LongLived::Director()) {
        // NextBehavior takes no argument, so the reply is left in bkstorycate before the call.
        bm->bkstorycate = DUN::ESTORYCATEGORY::A_YSE;
        bm->NextBehavior();
    }
    return O::Closed;
}

O CancelTalk(ConfirmManager& d) {
    d.GameManager->CANCEL_SE();
    Hidden(d);
    if (Ref<BattleManager> bm = LongLived::Director()) {
        bm->bkstorycate = DUN::ESTORYCATEGORY::A_NO;
        bm->NextBehavior();
    }
    return O::Closed;
}

O CancelRoomTouch(ConfirmManager& d) {
    d.GameManager->CANCEL_SE();
    if (Ref<BattleManager> bm = LongLived::Director()) {
        if (d.eCONFIRM == ECONFIRM::ROOM_EVENT) bm->NoTimeMOVE = false;
        if (Ref<RoomManager> node = TappedNode(*bm)) node->SetTouchable(true);
    }
    return Hidden(d);
}

O CancelCheck(ConfirmManager& d) {
    Ref<BattleManager> bm = LongLived::Director();
    // A strange gate turned down is no longer pending: the next gate asks afresh.
    if (bm && (d.eCONFIRM == ECONFIRM::GATE || d.eCONFIRM == ECONFIRM::BOSS)) bm->SGATE_FLG = false;
    d.GameManager->CANCEL_SE();
    if (bm) bm->TerminateCheck();
    return Hidden(d);
}

// True means that the kind belongs here, even if no director or town was there to act on it.
bool Close(ConfirmManager& d) {
    Ref<BattleManager> bm = LongLived::Director();
    switch (d.eCONFIRM) {
        case ECONFIRM::CHECK:
        case ECONFIRM::CHECK_ITEM:
        case ECONFIRM::CHECK_CUT:
        case ECONFIRM::CHECK_CUT_RESUME:
        case ECONFIRM::CHECK_SWITCH:
            if (bm) bm->TerminateCheck();
            return true;
        case ECONFIRM::TIME_UP_FORCE_EXIT:
            if (Ref<CityManager> town = LongLived::Town()) town->UpdateTime(0, 1, 0.5f, 1, false);
            if (bm) bm->D_EVENT_Exit_Discover();
            return true;
        default:
            return false;
    }
}

}  // namespace DungeonAnswers
