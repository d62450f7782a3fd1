// Sub cut scenes over a dungeon: a room or a room object plays a cut of its own on the director's second copy
// while the main cut waits at its DUNGEON step; its end gives the room back, or ends the event with a place
// to resume exploration from later.
#include <algorithm>
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "cutscenes/records/CutSceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/Resources.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/ObjectManager.h"
#include "world/RoomManager.h"

using CUT::ECUTID;

namespace {

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// The search includes inactive children, so a text is cleared even while its panel is hidden.
void ClearText(const Ref<GameObject>& holder) {
    if (!holder) return;
    if (auto text = holder->GetComponentInChildren<Text>(true)) text->text.clear();
}

bool DarkTime(ETIMECATEGORY t) {
    return t == ETIMECATEGORY::MIDNIGHT || t == ETIMECATEGORY::NIGHT || t == ETIMECATEGORY::EMORNING ||
           t == ETIMECATEGORY::EVENING;
}

// A scene the story repeats plays its second telling once the first is cleared.
ECUTID RepeatedScene(ECUTID cid) {
    if (cid == ECUTID::C_TRANING_01 && LongLived::IsCleared(cid)) return ECUTID::C_TRANING_02;
    if (cid == ECUTID::C_QUEST_NN_BEARER09 && LongLived::IsCleared(cid)) return ECUTID::C_QUEST_NN_BEARER09_02;
    return cid;
}

void SetInput(const Ref<GameObject>& canvas, bool on) {
    if (auto group = ComponentOf<CanvasGroup>(canvas)) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

}  // namespace

// Starts a sub cut: picks the telling, finds its steps, sets the playing state, then hands over to
// AwakeCutSubInit, which ends in StartCutSub. NONE is ignored.
void BattleManager::AwakeCutSubEvent(ECUTID cid) {
    if (cid == ECUTID::NONE) return;
    // The swap has to come before the lookup, so that the steps and the CID stored in CUTDATASUB
    // both belong to the telling that is played.
    cid = RepeatedScene(cid);
    if (!CUTOBJ) CUTOBJ = Resources::Load<CutSceneObject>(kCutSceneObjectResource);
    const CUT::CutScene* found = CUTOBJ ? CUTOBJ->Find(cid) : nullptr;
    if (!found) {
        // Started without steps it would never end and the room would stay locked.
        Debug::LogError("BattleManager.AwakeCutSubEvent: no cut scene " + std::string(EnumName(cid)));
        StartCoroutine(WaitRoomOpen(0));
        return;
    }
    // The cut plays from its own copy, so the entry held by CUTOBJ is not the object being stepped
    // through.
    CUTDATASUB = std::make_shared<CUT::CutScene>(CUT::CutScene::SubPlayingCopy(cid, *found));
    SubBehaviorIndex = 0;
    // From here until TerminateCutSub, GetObj and SetTalk take the main character to be DCHARA.
    CUTSUB_FLG = true;
    StartCoroutine(AwakeCutSubInit(0));
}

// Clears the dungeon's marks and panels from the screen before the first step. What is hidden
// through EVENTHIDE here is shown again by TerminateCutSub, so the two must keep testing the same
// flag.
Routine BattleManager::AwakeCutSubInit(float wait) {
    Destroy(DTARGETFX);
    Destroy(ActiveFukidashi);
    Show(CUTINFO, false);
    ResetDungeonStatusUI();
    ClearText(Cuttext);
    Show(UiDUNGEON, false);
    StartCoroutine(FadeOutUiDATETIME());
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj)) {
            // Talk icons go for every room object, while the object itself goes only if EVENTHIDE
            // is set.
            Show(o->TALKICON, false);
            if (o->EVENTHIDE) obj->SetActive(false);
        }
    for (const Ref<GameObject>& obj : ROOMOBJDUMMYs)
        if (Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj); o && o->EVENTHIDE) obj->SetActive(false);
    if (Ref<::MainManager> menu = LongLived::Menu()) Show(menu->UiMISSION_BUTTON, false);
    co_await Wait(wait);
    StartCutSub();
}

void BattleManager::StartCutSub() {
    if (!CUTDATASUB) return;
    // The cut takes the taps now: its tap area over the room, the menu's buttons held until its end.
    LocKButton(false);
    SetInput(SceneCanvas, true);
    Show(UiNEXTCUT, true);
    if (FirstRun(*CUTDATASUB, SubBehaviorIndex))
        if (Ref<ActionManager> runner = ComponentOf<ActionManager>(DTORI)) runner->cY = 300;
}

// Ends the sub cut and gives the room back: cut panels off, walkers and room objects restored, the
// cut's figures removed, then the dungeon awakened and its nodes unlocked.
void BattleManager::TerminateCutSub() {
    Ref<::GameManager> gm = LongLived::Shell();
    // The recovery point is written first, before any of the cut's state is taken down. A failed
    // save is only logged and the ending goes on.
    if (CUTDATASUB && CUTDATASUB->CID == ECUTID::C_GENZO05 && gm && !gm->Save(7))
        Debug::LogError("BattleManager.TerminateCutSub: the recovery point (slot 7) was not saved");
    CUTSUB_FLG = false;
    ClearText(Cuttext);
    Show(UiNEXTCUT, false);
    Show(EventButton, false);
    Show(SkipButton, false);
    if (Ref<::CityManager> town = LongLived::Town())
        town->StartCoroutine(DUNGEONFLG ? town->StartFade(EFADETYPE::BATTLEOUT, true, true, 0.5f, true)
                                        : town->StartFade(EFADETYPE::BATTLEOUT, false, false, 0.2f, false));

    if (DCHARA) {
        // Position and rotation come from what CoCutsubpos saved. DTORI is put on the same spot
        // below, since only DCHARA's place is kept.
        DCHARA->transform()->localPosition = BKCUTDCHARA_POS;
        DCHARA->transform()->localRotation = BKCUTDCHARA_ROTATE;
    }
    if (DTORI) {
        Show(DTORI, true);
        Show(DTORI_SH, true);
        if (auto anim = DTORI->GetComponent<Animator>()) anim->SetTrigger("FLYING");
        DTORI->transform()->localPosition = BKCUTDCHARA_POS;
        DTORI->transform()->localRotation = BKCUTDCHARA_ROTATE;
    }

    Ref<SoulData> record = LongLived::Record();
    const bool dark = record && DarkTime(record->TIMECATEGORY);
    for (const Ref<GameObject>& obj : ROOMOBJs) {
        Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj);
        if (!o || !o->EVENTHIDE) continue;
        obj->SetActive(true);
        // An effect flagged for the night restarts only in a dark time: by day its object comes
        // back without it, while an unflagged effect always plays.
        if (o->FX && (!o->FX_NIGHT_FLG || dark))
            if (auto ps = o->FX->GetComponent<ParticleSystem>()) ps->Play();
    }
    for (const Ref<GameObject>& obj : ROOMOBJDUMMYs)
        if (Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj); o && o->EVENTHIDE) obj->SetActive(true);

    // The cut's own figures go; the main character and the vessel walk on.
    std::erase_if(OBJLISTs, [this](CUT::ObjList& e) {
        // Entries 0 and 8 are kept by id, and the walkers also by identity in case they are listed
        // under another id. The test on e.OBJ keeps an entry with no object from counting as a
        // walker when DCHARA or DTORI is empty too.
        const bool walker = e.OBJID == 0 || e.OBJID == 8 || (e.OBJ && (e.OBJ == DCHARA || e.OBJ == DTORI));
        if (walker) return false;
        // Destroying inside the test works because erase_if calls it exactly once for each entry.
        Destroy(e.SHADOW);
        Destroy(e.OBJ);
        return true;
    });

    Show(CUTINFO, true);
    CutSceneFLG = true;
    if (auto anim = ComponentOf<Animator>(DCHARA)) anim->SetTrigger(ReadyMotion);
    // Set before AwakeDungeon is called, so the flag is already up when the dungeon starts again.
    DUNGEONFLG_RE = true;
    SceneLock();
    StartCoroutine(SceneWaitOpen(2, true, 9, true, false));
    AwakeDungeon(false);

    // The nodes' short lock runs once the dungeon's panel, their parent, shows again.
    for (const Ref<GameObject>& node : ROOMs)
        if (Ref<RoomManager> rm = ComponentOf<RoomManager>(node)) {
            rm->StartCoroutine(rm->WaitLockOpen(rm->State));
            rm->SetTouchable(true);
            // Only the node of the room the party stands in renews its arrows.
            if (rm->Current) rm->SetArrow_force();
        }
}

// Ends the event and leaves behind where exploration resumes. The menu gets the event id and the
// resume flags, the record gets the place, and D_EVENT_Exit must stay last so that it runs with
// all of this written.
void BattleManager::ResumeDungeonBehabior(const CUT::Behavior& B) {
    LongLived::SetGroupAlpha(UiDATETIME, 0);
    if (Ref<::MainManager> menu = LongLived::Menu()) {
        menu->DUNGEON_RESUME_EVENT_ID = B.CLEAR_AFTER_EVENTID;
        menu->DUNGEON_RESUME_FLG = true;
        menu->DUNGEON_CHECK_RESUME_FLG = false;
    }
    if (Ref<SoulData> record = LongLived::Record()) {
        // Previous and current room get the same value, as do the floors below, so the record
        // holds no trace of the room left behind.
        record->CURRENT_DUNGEON_ROOM = record->DUNGEON_PREV_ROOMID = B.RESUME_DUNGEON_ROOMID;
        record->CURRENT_DUNGEON_FLOOR = record->DUNGEON_PREV_FLOOR = B.RESUME_DUNGEON_FLOOR;
        record->DUNGEON_MOVEPOS = B.RESUME_DUNGEON_EWAY;
        record->DUNGEON_POS = B.RESUME_DUNGEON_POS;
        record->DUNGEON_ROTATE = B.RESUME_DUNGEON_ROTATE;
        record->DUNGEON_TURN = B.RESUME_DUNGEON_TURN;
        record->CURRENT_EVENTID = B.CLEAR_AFTER_EVENTID;
    }
    // The same event id now stands in the menu, the record and the town; a change to one has to be
    // made in all of them.
    if (Ref<::CityManager> town = LongLived::Town()) town->PrevEventID = B.CLEAR_AFTER_EVENTID;
    D_EVENT_Exit();
}
