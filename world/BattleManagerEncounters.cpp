// Room events, gates and encounters on the director: whether a room's event starts, the gate tests, the
// random battle of a room just entered or the strange gate that may appear instead, and the hand-over into
// a dungeon battle.
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/records/CData.h"
#include "cutscenes/CutSceneHubs.h"
#include "cutscenes/records/CutSceneObject.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/Resources.h"
#include "engine/time/Wait.h"
#include "items/records/ItemData.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "world/DungeonHubs.h"
#include "world/ObjectManager.h"
#include "world/RoomManager.h"
#include "world/rules/EncounterRoll.h"
#include "world/rules/RoomObjectRules.h"

using CUT::ECUTID;
using DUN::EEVENT;
using DUN::EROOMID;

namespace {

template <class T>
Ref<T> Part(const Ref<GameObject>& g) {
    return ComponentOf<T>(g);
}

// Cut ids whose room events are not replayed by the first check after a saved dungeon is re-entered.
constexpr ECUTID kNotReplayedOnLoad[] = {static_cast<ECUTID>(1001), static_cast<ECUTID>(1002),
                                         static_cast<ECUTID>(328),  static_cast<ECUTID>(1025),
                                         static_cast<ECUTID>(1026), static_cast<ECUTID>(1027)};

// The three results stay apart because CheckEvent treats them differently: a failed cut or item
// condition is answered with a message, a failed time condition alone is not.
struct RoomEventTest {
    bool cuts = false, items = false, time = false;
    bool all() const { return cuts && items && time; }
};

// Tests the conditions a room sets for its event. An empty condition list passes, so a room
// without conditions yields true for all three results.
RoomEventTest TestRoom(const DUN::Room& r, const SoulData* record) {
    RoomEventTest t;
    // Each listed cut must be cleared, while the cancelling cut must not be. Once the cancelling
    // cut is cleared, the event stays off even if the whole list is fulfilled.
    t.cuts = std::ranges::all_of(r.CON_CLEAR_CUTIDs, [](ECUTID c) { return DungeonHubs::Cleared(c); }) &&
             (r.CON_CANCEL_CLEAR__CUTID == ECUTID::NONE || !DungeonHubs::Cleared(r.CON_CANCEL_CLEAR__CUTID));
    // Without a record a required item counts as lacking, and so does an entry whose AMOUNT has
    // dropped to 0.
    t.items = std::ranges::all_of(r.CON_HAVE_ITEMs, [record](const ITEM::ItemMonoRef& item) {
        const int id = ITEM::ItemMonoRefId(item);
        return record && std::ranges::any_of(record->itemDatas,
                                             [id](const ITEM::ItemData& d) { return d.ITEMID == id && d.AMOUNT > 0; });
    });
    const ETIMECATEGORY now = record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
    t.time = std::ranges::all_of(r.CON_TIMECATE, [now](ETIMECATEGORY c) { return c == now; });
    return t;
}

}  // namespace

// Answers whether an event would start, without starting it. With nextflg it judges the room about
// to be entered, otherwise the current one and the floor and room arguments are ignored.
bool BattleManager::IsEvent(ECUTID cid, bool nextflg, int nextfloor, EROOMID nextroomid) {
    if (!DUNGEONDATA) return false;
    const DUN::Room* r = nextflg ? DUNGEONDATA->FindRoom(nextfloor, nextroomid) : CurrentRoom();
    if (!r || cid == ECUTID::NONE) return false;
    // The asset is loaded on first use and kept on the director. CheckNextRoomisEventBattle reads
    // CUTOBJ after calling this method and so relies on this step.
    if (!CUTOBJ) CUTOBJ = Resources::Load<CutSceneObject>(kCutSceneObjectResource);
    const CUT::CutScene* cut = CUTOBJ ? CUTOBJ->Find(cid) : nullptr;
    if (!cut) return false;  // a room event must name a cut scene of the asset
    if (cut->ONCE && DungeonHubs::Cleared(cid)) return false;
    Ref<SoulData> record = CutHubs::Record();
    if (!TestRoom(*r, record.get()).all()) return false;
    // A passed test is not free of effects: for a room still to be entered it raises NoTimeMOVE.
    if (nextflg) NoTimeMOVE = true;
    return true;
}

// Starts the cut, asks first, or reports that nothing is special. check_obj means an object was
// examined, so a failed check may need an answer; without it failures stay silent. confirm matters
// only together with check_obj.
void BattleManager::CheckEvent(ECUTID cid, bool check_obj, bool confirm) {
    auto nothing = [check_obj] {
        if (!check_obj) return;
        ConfirmManager::Context c;
        c.checkmsg = DungeonHubs::Word("とくにかわったようすはない");
        DungeonHubs::Ask(ECONFIRM::CHECK, c);
    };
    // Once the dungeon's time is up no event starts. The plain answer is still given for an
    // examined object that names no cut.
    if (cid == ECUTID::NONE || DUNGEON_LIFE_TIME_UP_FLG) {
        if (check_obj && cid == ECUTID::NONE) nothing();
        return;
    }
    if (!CUTOBJ) CUTOBJ = Resources::Load<CutSceneObject>(kCutSceneObjectResource);
    const CUT::CutScene* cut = CUTOBJ ? CUTOBJ->Find(cid) : nullptr;
    if (!cut) {
        Debug::LogError("BattleManager.CheckEvent: no cut scene " + std::string(EnumName(cid)));
        return;
    }
    if (cut->ONCE && DungeonHubs::Cleared(cid)) {
        nothing();
        return;
    }
    const DUN::Room* r = CurrentRoom();
    if (!r) return;
    Ref<SoulData> record = CutHubs::Record();
    RoomEventTest t = TestRoom(*r, record.get());
    // The flag works once: the first check to get this far lowers it, whichever cut it asks about.
    // For a listed cut only the time result is forced to fail, so the event is held back and, if
    // cuts and items pass, no message appears.
    if (DUNGEON_LOAD_EVENT_CANCEL) {
        DUNGEON_LOAD_EVENT_CANCEL = false;
        if (std::ranges::find(kNotReplayedOnLoad, cid) != std::end(kNotReplayedOnLoad)) t.time = false;
    }
    if (t.all()) {
        if (check_obj && confirm) {
            ConfirmManager::Context c;
            c.checkmsg = DungeonHubs::Word("イベントをかいししますか？");
            c.cid = cid;
            DungeonHubs::Ask(ECONFIRM::CHECK_CUT, c);
        } else {
            AwakeCutSubEvent(cid);
        }
        return;
    }
    // If a needed item is missing, an examined object answers that nothing is special. If only the
    // time is wrong, nothing is shown.
    if (check_obj && !(t.cuts && t.items)) nothing();
}

// True only if the next room's event would start now and its cut holds a BATTLE behaviour without
// the cancel flag. IsEvent may already have raised NoTimeMOVE when the later battle test returns
// false.
bool BattleManager::CheckNextRoomisEventBattle(int nextfloor, EROOMID nextroomid) {
    const DUN::Room* r = DUNGEONDATA ? DUNGEONDATA->FindRoom(nextfloor, nextroomid) : nullptr;
    if (!r || r->ROOM_EVENT_CUTID == ECUTID::NONE) return false;
    if (!IsEvent(r->ROOM_EVENT_CUTID, true, nextfloor, nextroomid)) return false;
    const CUT::CutScene* cut = CUTOBJ ? CUTOBJ->Find(r->ROOM_EVENT_CUTID) : nullptr;
    return cut && !cut->CANCEL_CONFIRM_BATTLE_EVENT && std::ranges::any_of(cut->BEHAVIORs, [](const CUT::Behavior& b) {
               return b.TYPE == CUT::EBHAVIORTYPE::BATTLE;
           });
}

// Collects what the record knows and leaves the verdict to GateMark. An object counts as opened
// only if dungeon and object id both match, so an equal OBJID in another dungeon has no influence.
int BattleManager::IsGateBoss(const std::vector<DUN::RoomObj>& objs) {
    Ref<SoulData> record = CutHubs::Record();
    const DUN::EDUNGEONID did = DUNGEONDATA ? DUNGEONDATA->DUNGEONID : DUN::EDUNGEONID::NOTHING;
    RoomObjectConditions c;
    c.cleared = [](ECUTID id) { return DungeonHubs::Cleared(id); };
    c.now = record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
    c.opened = [&record, did](const std::string& objid) {
        return record && std::ranges::any_of(record->OPEN_OBJECTs, [&](const SoulData::OpenOBJECT& o) {
                   return o.DUNGEONID == did && o.OBJID == objid;
               });
    };
    return GateMark(objs, c);
}

int BattleManager::IsGateBoss(int floor, EROOMID roomid) {
    const DUN::Room* r = DUNGEONDATA ? DUNGEONDATA->FindRoom(floor, roomid) : nullptr;
    return r ? IsGateBoss(r->ROOMOBJs) : 0;
}

// Looks at the objects actually standing in the room, not at the dungeon's data. A strange gate
// (SGATE) is not counted, so it does not stop the encounter roll in RollEncounter.
bool BattleManager::IsGateBossPlaced() const {
    const bool any = std::ranges::any_of(ROOMOBJs, [](const Ref<GameObject>& g) {
        Ref<ObjectManager> o = Part<ObjectManager>(g);
        return o && (o->EVENT == EEVENT::BOSS || o->EVENT == EEVENT::GATE || o->EVENT == EEVENT::WGATE);
    });
    if (any) Debug::Log("ゲートありまーす！");
    return any;
}

// Works in a fixed order: reasons against any encounter, then the random battle, then the strange
// gate. The result is true only when a battle was started; placing a strange gate still returns
// false.
bool BattleManager::RollEncounter(const DUN::Room& r, bool startflg, bool eventNow) {
    if (!DUNGEONDATA) return false;
    Ref<::GameManager> gm = CutHubs::Shell();
    // A single group without enemies rules out encounters for the whole dungeon: with three groups
    // of which one is empty, noGroups is true.
    const bool noGroups = DUNGEONDATA->BASEENEMYGROUPs.empty() ||
                          std::ranges::any_of(DUNGEONDATA->BASEENEMYGROUPs,
                                              [](const EV::ENEMYIDPOSGROUP& g) { return g.ENEMYs.empty(); });
    if (noGroups) Debug::Log("エンカウントエネミーなし！もしくはエラー");
    const bool gate = IsGateBossPlaced();
    // Any one of these ends the roll before dice are thrown, so the step counters and the random
    // source stay untouched.
    if (noGroups || gate || startflg || DUNGEON_LOAD || eventNow || DUNGEON_LIFE_TIME_UP_FLG ||
        (gm && gm->NO_ENCOUNT_DEBUG_MODE) ||
        (DUNGEONDATA->DUNGEONID == DUN::EDUNGEONID::D5_1_SUPPLY && !DungeonHubs::Cleared(ECUTID::CHOICE)))
        return false;

    // Only accessories worn by members in the party influence the dice; a slot with ITEMID 0 adds
    // nothing.
    std::vector<int> accessories;
    if (Ref<::CharaManager> chara = Part<::CharaManager>(CharaManager))
        for (const auto& c : chara->charaDatas)
            if (c && c->PARTYinFLG && c->ACCE_1.ITEMID != 0) accessories.push_back(c->ACCE_1.ITEMID);
    std::vector<std::string> log;
    RandomSource& rng = Random::Source();
    const EncounterDice dice = RollEncounterDice(DUNGEONDATA->DUNGEONID, accessories, rng, &log);
    for (const auto& line : log) Debug::Log(line);
    // The step count is reset only when a battle starts. After a failed roll it carries on into
    // the next room.
    if (EncounterStarts(STEPCOUNT, dice)) {
        STEPCOUNT = 0;
        // BattleDungeon takes both lists by value, because it suspends and may outlive the room
        // reference held here.
        StartCoroutine(BattleDungeon(1.2f, DUNGEONDATA->BASEENEMYGROUPs, r.OW_ENMEYGROUPs));
        return true;
    }
    // This is reached only when the random battle did not start, and it reuses that roll's D value
    // instead of throwing it again.
    if (SUDDENGATE_LV >= 1) {
        log.clear();
        auto cleared = [](ECUTID id) { return DungeonHubs::Cleared(id); };
        auto joined =
            RollStrangeGate(DUNGEONDATA->BASEENEMYGROUPs, dice.D, totalstep, gm && gm->PRESSMODE, cleared, rng, &log);
        for (const auto& line : log) Debug::Log(line);
        // A result with an empty list still resets totalstep but places no gate.
        if (joined) {
            totalstep = 0;
            DUN::RoomObj sgate;
            sgate.EVENT = EEVENT::SGATE;
            sgate.DIRECT_POS_FLG = true;
            sgate.DIRECT_POS = {0, 500, 10};
            sgate.DIRECT_SIZE = {120, 200};
            // The result holds positions in BASEENEMYGROUPs: 0 and 2 give the gate the dungeon's
            // first and third groups.
            for (int i : *joined)
                sgate.DISASTER_ENEMYGROUPs.push_back(DUNGEONDATA->BASEENEMYGROUPs[static_cast<size_t>(i)]);
            if (!joined->empty()) {
                RoomWays::DoorFlags doors;
                for (const auto& c : r.CONNECTROOMs) RoomWays::AddDoor(doors, c.CONNECTWAY);
                SetRoomObjects({sgate}, CURRENT_ROOMOBJ, true, doors, r.FIELDFLG, true, 0);
            }
        }
    }
    return false;
}

// Picks one enemy group, clears the exploration display and hands over to ShowBattle. The room's
// own groups take precedence: if it has any, the dungeon's base groups are not consulted, even
// when the pick comes back empty.
Routine BattleManager::BattleDungeon(float wait, std::vector<EV::ENEMYIDPOSGROUP> DEGs,
                                     std::vector<EV::ENEMYIDPOSGROUP> OWGs) {
    auto cleared = [](ECUTID id) { return DungeonHubs::Cleared(id); };
    std::vector<std::string> log;
    EV::ENEMYIDPOSGROUP chosen;
    if (!OWGs.empty())
        chosen = SetEGs(OWGs, CURRENT_FLOOR, cleared, Random::Source(), &log);
    else if (!DEGs.empty())
        chosen = SetEGs(DEGs, CURRENT_FLOOR, cleared, Random::Source(), &log);
    for (const auto& line : log) Debug::Log(line);
    // Nothing has been hidden yet at this point, so without enemies it is enough to open the room
    // again after half a second.
    if (chosen.ENEMYs.empty()) {
        StartCoroutine(WaitRoomOpen(0.5f));
        co_return;
    }
    // Only half of the given time is spent here: RollEncounter passes 1.2, which makes 0.6 seconds
    // before the screen is cleared.
    co_await Wait(wait * 0.5f);
    Destroy(DTARGETFX);
    Destroy(ActiveFukidashi);
    // The enemies are handed over before ShowBattle starts.
    if (Ref<::CharaManager> chara = Part<::CharaManager>(CharaManager)) chara->SetEnemyGroup({chosen});
    if (CUTINFO) CUTINFO->SetActive(false);
    ResetDungeonStatusUI();
    if (UiDUNGEON) UiDUNGEON->SetActive(false);
    if (UiDATETIME) UiDATETIME->SetActive(false);
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (auto o = Part<ObjectManager>(obj); o && o->TALKICON) o->TALKICON->SetActive(false);
    StartCoroutine(ShowBattle(0.1f, 0.25f, false));
}

// Takes a gate or boss into battle. Unlike BattleDungeon it picks no enemy group; it hides the
// object being fought and raises GATEBATTLE_FLG before the battle is shown.
void BattleManager::ConfirmBattle(float wait, bool gate, bool boss) {
    if (Ref<ObjectManager> o = Part<ObjectManager>(DISASTER_CURRENTOBJ)) {
        if (o->GATEFX)
            if (auto ps = o->GATEFX->GetComponent<ParticleSystem>()) ps->Stop();
        DISASTER_CURRENTOBJ->SetActive(false);
    }
    GATEBATTLE_FLG = true;
    // The surroundings' effects depend on the OP_FXFLG setting; the battle itself starts either
    // way.
    if (OP_FXFLG) {
        if (gate && GATE_ENV_FX) GATE_ENV_FX->SetActive(true);
        if (boss && BOSS_ENV_FX) BOSS_ENV_FX->SetActive(true);
    }
    if (CUTINFO) CUTINFO->SetActive(false);
    ResetDungeonStatusUI();
    if (UiDUNGEON) UiDUNGEON->SetActive(false);
    if (UiDATETIME) UiDATETIME->SetActive(false);
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (auto o = Part<ObjectManager>(obj); o && o->TALKICON) o->TALKICON->SetActive(false);
    StartCoroutine(ShowBattle(wait, 0, false));
}
