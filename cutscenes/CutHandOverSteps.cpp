// Hand-over and progress steps.
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "cutscenes/CutStepTable.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/records/DungeonObject.h"

using CUT::Behavior;
using CUT::EBHAVIORTYPE;

namespace {

// The resume point of a hand-over: the step after it.
void StepPastHandOver(BattleManager& bm) {
    // A sub cut counts on its own index, and the main cut's index and its backup stay untouched.
    // In the main cut both move together: a hand-over at step 4 leaves BehaviorIndex and
    // BehaviorIndexBK at 5.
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
    // Outside a sub cut nothing is marked and the tutorial below is not added either.
    if (!bm.CUTSUB_FLG || !bm.CUTDATASUB) return;
    static constexpr struct {
        CUT::ECUTID cut;
        bool BattleManager::*marker;
    } kMarkers[] = {{CUT::ECUTID::GATE01, &BattleManager::ADD_3},
                    {CUT::ECUTID::IZUNA, &BattleManager::ADD_9},
                    {CUT::ECUTID::ENMEY01, &BattleManager::ADD_BAD_A},
                    {CUT::ECUTID::KAGARI, &BattleManager::ADD_BOSS},
                    {CUT::ECUTID::ALTANATION, &BattleManager::TR_ALTANATION_FLG}};
    // Each row pairs a cut id with a pointer to a director flag. Flags are only raised here, so
    // one set by an earlier sub cut is not lowered by a later one that doesn't match.
    for (const auto& m : kMarkers)
        if (bm.CUTDATASUB->CID == m.cut) bm.*m.marker = true;
    if (LongLived::IsCleared(CUT::ECUTID::KAGARI)) bm.AddTutorial(ECONFIRM::TR_BOSS);
}

// The index, the markers and the enemy group are all in place before ShowBattle starts, since the
// battle is set up from them and the cut later resumes from the new index.
void BATTLE(BattleManager& bm, Behavior& b) {
    // An empty AUDIO leaves the current music playing.
    if (!b.AUDIO.empty())
        if (Ref<GameManager> gm = LongLived::Shell())
            gm->PlaySubBgm(EBGM::BATTLE_GATE, 1, true, AudioClip::Load(b.AUDIO, true));
    bm.CUTNOW = false;
    StepPastHandOver(bm);
    MarkSubCutBattle(bm);
    if (Ref<CharaManager> chara = ComponentOf<CharaManager>(bm.CharaManager))
        chara->SetEnemyGroup(b.ENMEYGROUPs);
    else
        Debug::LogError("カットのステップ BATTLE: no character hub; the battle has no enemies");
    HideCaption(bm);
    HideTapArea(bm);
    bm.StartCoroutine(bm.ShowBattle(b.DURATION, 0, b.LOOP));
}

void MOBILESHOOTING(BattleManager& bm, Behavior& b) {
    StepPastHandOver(bm);
    // The chase's soul gauge takes the caption's corner; the chase's end shows the caption again.
    HideCaption(bm);
    HideTapArea(bm);
    bm.StartCoroutine(bm.CoMobileShooting(b));
}

void SHOOTING(BattleManager& bm, Behavior&) {
    StepPastHandOver(bm);
    HideCaption(bm);
}

// The cut hands over to exploration: the dungeon of the cut, entered at its start or, for a record saved
// inside it (or a prepared resume), where the party stood.
void DUNGEON(BattleManager& bm, Behavior&) {
    bm.SGATE_FLG = false;
    bm.totalstep = 0;
    // Adds up to a level from 0 to 5: with CHOICE and DOC_GATE01 cleared it is 1 + 2 = 3, with all
    // three cleared 5.
    bm.SUDDENGATE_LV = (LongLived::IsCleared(CUT::ECUTID::CHOICE) ? 1 : 0) +
                       (LongLived::IsCleared(CUT::ECUTID::C_CLEARFLG) ? 2 : 0) +
                       (LongLived::IsCleared(CUT::ECUTID::DOC_GATE01) ? 2 : 0);
    if (bm.SceneCanvas) bm.SceneCanvas->transform()->localPosition = {0, 0, 0};
    bm.DUNGEONFLG = true;
    Ref<MainManager> menu = LongLived::Menu();
    if (menu && menu->UiMISSION_BUTTON) menu->UiMISSION_BUTTON->SetActive(true);
    // Loaded on first need and kept on the director, so later dungeon steps reuse it.
    if (!bm.DUNGEONOBJ) bm.DUNGEONOBJ = Resources::Load<DungeonObject>(kDungeonObjectResource);
    const DUN::EDUNGEONID did = bm.CUTDATA ? bm.CUTDATA->DID : DUN::EDUNGEONID::NOTHING;
    const DUN::Dungeon* found = bm.DUNGEONOBJ ? bm.DUNGEONOBJ->Find(did) : nullptr;
    // With no such dungeon the cut must not stall: exploration is called off and the next step is
    // requested. That request goes through a zero-delay call instead of being made from inside
    // this step, and the reference is tested in case the director is gone by then.
    if (!found) {
        Debug::LogError("カットのステップ DUNGEON: no dungeon " + std::string(EnumName(did)));
        bm.DUNGEONFLG = false;
        Ref<BattleManager> director(bm);
        Tween::DelayedCall(
            0,
            [director] {
                if (director) director->NextBehavior();
            },
            director);
        return;
    }
    // The pointer addresses the one dungeon but shares ownership of the whole loaded object, so
    // the entry can't vanish while DUNGEONDATA is held.
    bm.DUNGEONDATA = std::shared_ptr<const DUN::Dungeon>(bm.DUNGEONOBJ, found);
    bm.DUNGEON_RESTART = false;
    bm.MINIMALFLG = found->BG.MINIMALFLG;
    Ref<SoulData> record = LongLived::Record();
    bool startPosition = true;
    // Resuming needs a record that was saved inside a dungeon, or a menu that has prepared a
    // resume. In other cases startPosition stays true and the party enters at the start.
    if (record && (record->DUNGEON_FLG || (menu && menu->DUNGEON_RESUME_FLG))) {
        // Must be read before the next line raises the flag; afterwards a resume prepared by the
        // menu would look like a restart from a save.
        bm.DUNGEON_RESTART = record->DUNGEON_FLG;
        record->DUNGEON_FLG = true;
        bm.DUNGEON_LOAD = true;
        // The menu's terminate flag is good for one entry: it keeps the save-cancel flag from
        // being raised here and is then cleared.
        if (!(menu && menu->DUNGEON_EXPRESS_TERMINATE_FLG)) bm.DungeonStartSaveCancelFlg = true;
        if (menu) menu->DUNGEON_EXPRESS_TERMINATE_FLG = false;
        // A resume normally keeps the stored floor and room. With this menu flag set, the party is
        // put at the dungeon's start after all.
        startPosition = menu && menu->DUNGEON_CHECK_RESUME_FLG;
    }
    if (record && startPosition) {
        record->DUNGEON_FLG = true;
        // Previous and current floor both become the start floor, and the previous room becomes
        // EXIT, so no earlier visit shows through.
        record->CURRENT_DUNGEON_FLOOR = record->DUNGEON_PREV_FLOOR = found->START_FLOOR;
        record->CURRENT_DUNGEON_ROOM = found->START_ROOM;
        record->DUNGEON_PREV_ROOMID = DUN::EROOMID::EXIT;
    }
    // Written for a fresh entry and a resume alike.
    if (record) record->CURRENT_DUNGEON = did;
    if (Ref<GameManager> gm = LongLived::Shell(); gm && !found->BGM.empty()) {
        gm->SwitchFLG_EVENT(AudioClip::Load(found->BGM, true));
        gm->PlayBGM(false);
    }
    if (!found->BATTLEBGM.empty()) bm.BATTLEBGM = AudioClip::Load(found->BATTLEBGM, true);
    // Comes after the dungeon data, the restart and load flags and the record's floor and room
    // have been settled, because the dungeon is woken from them.
    bm.AwakeDungeon(true);
    bm.ReadyMotion = found->TOWN ? "TAIKI" : "READY";
    if (bm.DCHARA) {
        // Triggers left over from the cut are dropped first; otherwise one still pending could
        // fire along with the ready motion.
        BattleManager::ResetTriggers(bm.DCHARA);
        if (auto anim = bm.DCHARA->GetComponent<Animator>()) anim->SetTrigger(bm.ReadyMotion);
    }
    bm.DEBUGMODE = false;
    bm.SetDEBUG();
    HideTapArea(bm);  // exploration takes the taps now
    if (bm.EventButton) bm.EventButton->SetActive(false);
    if (bm.SkipButton) bm.SkipButton->SetActive(false);
}

void TERMINATE(BattleManager& bm, Behavior& b) {
    if (Ref<SoulData> record = LongLived::Record(); record && bm.CUTSUB_FLG && bm.CUTDATASUB) {
        const CUT::ECUTID id = bm.CUTDATASUB->CID;
        // The id is looked up first, so a sub cut played twice is listed once.
        if (std::ranges::find(record->CLEAREVENTs, id) == record->CLEAREVENTs.end()) record->CLEAREVENTs.push_back(id);
    }
    bm.AddTutorial(b.FADEIN_ADD_TutorialID);
    bm.CUTNOW = false;
    // An ordinary sub cut ends here and leaves the dungeon flag and the current event alone. One
    // with CUTSUB_TO_TERMINATE goes on and ends the whole cut as a main cut does.
    if (bm.CUTSUB_FLG && !b.CUTSUB_TO_TERMINATE) {
        bm.TerminateCutSub();
        return;
    }
    // The town reselects the event the story names once it is back.
    if (Ref<SoulData> record = LongLived::Record()) {
        record->DUNGEON_FLG = false;
        // An id of 0 means that the step names no event, so the record keeps the one it has.
        if (b.CLEAR_AFTER_EVENTID != 0) record->CURRENT_EVENTID = b.CLEAR_AFTER_EVENTID;
    }
    if (Ref<CityManager> town = LongLived::Town(); town && b.CLEAR_AFTER_EVENTID != 0)
        town->PrevEventID = b.CLEAR_AFTER_EVENTID;
    bm.StartCoroutine(bm.CoCutTerminate(b.DURATION, b.DURATION_SUB));
}

// LIGHTFLG is handed over inverted: a step without it passes true.
void GETITEM(BattleManager& bm, Behavior& b) {
    bm.GetItems(b.CHARAID, b.GETITEMs, b.DURATION, b.STAYFLG, b.SORTINGORDER, !b.LIGHTFLG, b.TALKSCRIPT);
}

}  // namespace

// Enters the steps above in the table, one function for each kind.
void AddHandOverSteps(CutStepTable& table) {
    using K = EBHAVIORTYPE;
    table.Set(K::BATTLE, BATTLE);
    table.Set(K::MOBILESHOOTING, MOBILESHOOTING);
    table.Set(K::SHOOTING, SHOOTING);
    table.Set(K::DUNGEON, DUNGEON);
    table.Set(K::TERMINATE, TERMINATE);
    table.Set(K::GETITEM, GETITEM);
}
