// Hand-over and progress steps. The dungeon comes with its own subsystem; until then its step says so and the
// cut goes on at the next step.
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "cutscenes/CutSceneHubs.h"
#include "cutscenes/CutStepTable.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "shell/GameManager.h"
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

// The sub cut's id marks the battle it starts for the set-up's tutorial pages and guided piles.
void MarkSubCutBattle(BattleManager& bm) {
    if (!bm.CUTSUB_FLG || !bm.CUTDATASUB) return;
    static constexpr struct {
        CUT::ECUTID cut;
        bool BattleManager::*marker;
    } kMarkers[] = {{CUT::ECUTID::GATE01, &BattleManager::ADD_3},
                    {CUT::ECUTID::IZUNA, &BattleManager::ADD_9},
                    {CUT::ECUTID::ENMEY01, &BattleManager::ADD_BAD_A},
                    {CUT::ECUTID::KAGARI, &BattleManager::ADD_BOSS},
                    {CUT::ECUTID::ALTANATION, &BattleManager::TR_ALTANATION_FLG}};
    for (const auto& m : kMarkers)
        if (bm.CUTDATASUB->CID == m.cut) bm.*m.marker = true;
    if (CutHubs::IsCleared(CUT::ECUTID::KAGARI)) bm.AddTutorial(ECONFIRM::TR_BOSS);
}

void BATTLE(BattleManager& bm, Behavior& b) {
    if (!b.AUDIO.empty())
        if (Ref<GameManager> gm = CutHubs::Shell())
            gm->PlaySubBgm(EBGM::BATTLE_GATE, 1, true, AudioClip::Load(b.AUDIO, true));
    bm.CUTNOW = false;
    StepPastHandOver(bm);
    MarkSubCutBattle(bm);
    if (Ref<CharaManager> chara = bm.CharaManager ? bm.CharaManager->GetComponent<CharaManager>() : Ref<CharaManager>())
        chara->SetEnemyGroup(b.ENMEYGROUPs);
    else
        Debug::LogError("カットのステップ BATTLE: no character hub; the battle has no enemies");
    HideCaption(bm);
    HideTapArea(bm);
    bm.StartCoroutine(bm.ShowBattle(b.DURATION, 0, b.LOOP));
}

void MOBILESHOOTING(BattleManager& bm, Behavior& b) {
    StepPastHandOver(bm);
    HideTapArea(bm);
    bm.StartCoroutine(bm.CoMobileShooting(b));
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
