// Hand-over and progress steps. The battle, the chase, the dungeon, the party changes, gifts and missions
// come with their own subsystems; until then each step says so and the cut goes on at the next step.
#include "battle/BattleManager.h"
#include "cutscenes/CutSceneHubs.h"
#include "cutscenes/CutStepTable.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"

using CUT::Behavior;
using CUT::EBHAVIORTYPE;

namespace {

void NotBuilt(const Behavior& b) {
    Debug::Log("カットのステップ " + std::string(EnumName(b.TYPE)) + " is not built yet");
}

// The resume point of a hand-over: the step after it.
void StepPastHandOver(BattleManager& bm) {
    if (bm.CUTSUB_FLG) {
        bm.SubBehaviorIndex += 1;
    } else {
        bm.BehaviorIndex += 1;
        bm.BehaviorIndexBK = bm.BehaviorIndex;
    }
}

void HideCaption(BattleManager& bm) {
    if (bm.CUTINFO) bm.CUTINFO->SetActive(false);
}

// The cut's tap area would take the battle's taps; the cut's entry shows it again.
void HideTapArea(BattleManager& bm) {
    if (bm.UiNEXTCUT) bm.UiNEXTCUT->SetActive(false);
}

// Until battles and the chase exist, the director is handed straight back, as their end would.
void HandBackAfter(BattleManager& bm, float wait) {
    Ref<BattleManager> director(bm);
    Tween::DelayedCall(
        wait,
        [director] {
            if (!director) return;
            if (director->CUTINFO) director->CUTINFO->SetActive(true);
            director->AwakeCutScene();
        },
        director);
}

void BATTLE(BattleManager& bm, Behavior& b) {
    NotBuilt(b);
    bm.CUTNOW = false;
    StepPastHandOver(bm);
    HideCaption(bm);
    HideTapArea(bm);
    HandBackAfter(bm, b.DURATION);
}

void MOBILESHOOTING(BattleManager& bm, Behavior& b) {
    NotBuilt(b);
    StepPastHandOver(bm);
    HideTapArea(bm);
    HandBackAfter(bm, b.DURATION);
}

void SHOOTING(BattleManager& bm, Behavior&) {
    StepPastHandOver(bm);
    HideCaption(bm);
}

void DUNGEON(BattleManager& bm, Behavior& b) {
    NotBuilt(b);
    Ref<BattleManager> director(bm);
    Tween::DelayedCall(
        0,
        [director] {
            if (director) director->NextBehavior();
        },
        director);
}

void TERMINATE(BattleManager& bm, Behavior& b) {
    bm.AddTutorial(b.FADEIN_ADD_TutorialID);
    bm.CUTNOW = false;
    if (bm.CUTSUB_FLG && !b.CUTSUB_TO_TERMINATE) {
        Debug::Log("BattleManager.TerminateCutSub is not built yet");
        return;
    }
    // The town reselects the event the story names once it is back.
    if (Ref<SoulData> record = CutHubs::Record()) {
        record->DUNGEON_FLG = false;
        if (b.CLEAR_AFTER_EVENTID != 0) record->CURRENT_EVENTID = b.CLEAR_AFTER_EVENTID;
    }
    if (Ref<CityManager> town = CutHubs::Town(); town && b.CLEAR_AFTER_EVENTID != 0)
        town->PrevEventID = b.CLEAR_AFTER_EVENTID;
    bm.StartCoroutine(bm.CoCutTerminate(b.DURATION, b.DURATION_SUB));
}

void GETITEM(BattleManager& bm, Behavior& b) {
    bm.GetItems(b.CHARAID, b.GETITEMs, b.DURATION, b.STAYFLG, b.SORTINGORDER, !b.LIGHTFLG, b.TALKSCRIPT);
}

}  // namespace

void AddHandOverSteps(CutStepTable& table) {
    using K = EBHAVIORTYPE;
    table.Set(K::BATTLE, BATTLE);
    table.Set(K::MOBILESHOOTING, MOBILESHOOTING);
    table.Set(K::SHOOTING, SHOOTING);
    table.Set(K::DUNGEON, DUNGEON);
    table.Set(K::TERMINATE, TERMINATE);
    table.Set(K::GETITEM, GETITEM);
}
