// Room moves and the room view on the director: a move costs a minute and steps, walks the party out, clears
// the old nodes and objects under a wipe and places the party in the new room; the new room's view (its
// node, its neighbours and the rooms beyond them, its doors and objects) is drawn a second after the tap,
// the encounter is rolled, and the room is released with the automatic save.
#include <algorithm>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/AskConfirm.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"
#include "world/ObjectManager.h"
#include "world/RoomManager.h"
#include "world/rules/ConnectionLock.h"
#include "world/rules/RoomWays.h"

using CUT::ECUTID;
using DUN::EROOMID;
using DUN::EWAY;
using ROOM::EROOMSTATE;

namespace {

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

const Quaternion kUnturned{0, 0, 0, 0};
const Quaternion kTurned{0, 180, 0, 0};

void Face(const Ref<GameObject>& g, bool turned) {
    if (g) g->transform()->localRotation = turned ? kTurned : kUnturned;
}

// Any non-zero y angle counts as turned, not just a half turn, and a missing object counts as
// unturned.
bool IsTurned(const Ref<GameObject>& g) { return g && g->transform()->localEulerAngles().y != 0; }

void Trigger(const Ref<GameObject>& g, const std::string& name) {
    if (auto a = ComponentOf<Animator>(g)) a->SetTrigger(name);
}

// The object and the name are taken by value because the routine outlives the call that starts it;
// references would dangle after the wait.
Routine TriggerLater(Ref<GameObject> g, std::string name, float wait) {
    co_await Wait(wait);
    Trigger(g, name);
}

// Early morning still counts as dark. ETIMECATEGORY::NO does not, so without a record the night
// particles stay off.
bool Dark(ETIMECATEGORY t) {
    return t == ETIMECATEGORY::EVENING || t == ETIMECATEGORY::NIGHT || t == ETIMECATEGORY::MIDNIGHT ||
           t == ETIMECATEGORY::EMORNING;
}

void PlayFx(const Ref<GameObject>& g, bool on) {
    if (!g) return;
    if (auto ps = g->GetComponent<ParticleSystem>()) {
        if (on)
            ps->Play();
        else
            ps->Stop();
    }
}

}  // namespace

// There are three ways in. A start copies the dungeon's starting place into the record and the
// party without any walk. A load (DUNGEON_LOAD) skips both branches and keeps the position already
// held. An ordinary move starts ClearROOMs and MoveRoom side by side. All three then set the
// current room and end in DrawMapAndRoom, unless the move is an exit.
void BattleManager::OpenRoom(const RoomMove& m) {
    SceneLock();
    Ref<SoulData> record = LongLived::Record();
    float wait = 0;
    if (m.startflg) {
        if (record && DUNGEONDATA) {
            record->DUNGEON_MOVEPOS = DUNGEONDATA->START_EWAY;
            record->DUNGEON_POS = DUNGEONDATA->START_POS;
            record->DUNGEON_ROTATE = DUNGEONDATA->START_ROTATE;
            record->DUNGEON_TURN = DUNGEONDATA->START_TURN;
            record->DUNGEON_PREV_FLOOR = DUNGEONDATA->START_FLOOR;
            record->DUNGEON_PREV_ROOMID = EROOMID::EXIT;
            if (DCHARA) {
                DCHARA->transform()->localPosition = record->DUNGEON_POS;
                DCHARA->transform()->localRotation = record->DUNGEON_ROTATE;
            }
            if (DTORI) DTORI->transform()->localRotation = record->DUNGEON_ROTATE;
            MOVEPOS = record->DUNGEON_MOVEPOS;
            PREVTURN = record->DUNGEON_TURN;
            PREV_FLOOR = record->DUNGEON_PREV_FLOOR;
            PREV_ROOMID = record->DUNGEON_PREV_ROOMID;
        }
        if (Ref<::MainManager> menu = LongLived::Menu())
            menu->DUNGEON_RESUME_FLG = menu->DUNGEON_CHECK_RESUME_FLG = false;
    } else if (!DUNGEON_LOAD) {
        CTURN = false;
        // True when the party goes straight back to the room it came from. It has to be worked out
        // before PREV_FLOOR and PREV_ROOMID are overwritten below: after A to B the previous room
        // is A, so a move to A is a turn, and the previous room then becomes B.
        const bool turn = m.f == PREV_FLOOR && m.rid == PREV_ROOMID;
        StartCoroutine(ClearROOMs());
        PREV_FLOOR = CURRENT_FLOOR;
        PREV_ROOMID = CURRENT_ROOMID;
        if (record) {
            record->DUNGEON_PREV_FLOOR = PREV_FLOOR;
            record->DUNGEON_PREV_ROOMID = PREV_ROOMID;
        }
        StartCoroutine(MoveRoom(turn, m, GetRoomFieldFLG(m.f, m.rid)));
        // ClearROOMs empties ROOMs after 0.3 + 0.2 s, and MoveRoom starts ClearRoomObjects after
        // 0.3 s on a turn or 0.8 s on a walk. One second lies beyond all of these; with less than
        // half a second the new nodes would be destroyed along with the old ones.
        wait = 1;
    }
    // An exit stops here, so CURRENT_FLOOR and CURRENT_ROOMID still name the room being left, and
    // nothing new is drawn. MoveRoom finishes the exit through Terminate.
    if (m.exitflg) return;
    if (m.f != CURRENT_FLOOR) {
        CURRENT_FLOOR = m.f;
        if (record) record->CURRENT_DUNGEON_FLOOR = m.f;
        StartCoroutine(FadeFLOOR(0.5f));
    }
    CURRENT_ROOMID = m.rid;
    if (record) {
        record->CURRENT_DUNGEON = m.did;
        record->CURRENT_DUNGEON_ROOM = m.rid;
        // A visited room is identified by dungeon, floor and room together, and is stored once
        // however often the party returns.
        const bool seen = std::ranges::any_of(record->OPEN_DUNGEON_FLOOR_ROOMs, [&m](const SoulData::OpenDROOM& r) {
            return r.DUNGEONID == m.did && r.FLOOR == m.f && r.ROOMID == m.rid;
        });
        if (!seen) record->OPEN_DUNGEON_FLOOR_ROOMs.push_back({m.did, m.f, m.rid});
    }
    StartCoroutine(DrawMapAndRoom(m.startflg, wait));
}

Routine BattleManager::MoveRoom(bool turn, RoomMove m, bool nextroomfieldflg) {
    // Stage 1: the clock, the steps and the walk out.
    SGATE_FLG = false;
    if (!NoTimeMOVE)
        if (Ref<::CityManager> town = LongLived::Town()) town->UpdateTime(0, 1, 0.5f, 1, false);
    // NoTimeMOVE spares one move only: it is cleared here whether or not the minute was charged.
    NoTimeMOVE = false;
    ClearTagObject("fukidashi");
    // Keeps the side the party stood at, since the switch below replaces MOVEPOS with the side of
    // the next room; the facing and the depth of the walk still depend on the old one.
    PREVPOS = MOVEPOS;
    const bool stairs = m.kaidanpos != EPOS::NONE;
    Vector3 target{0, 0, 0}, arrival{0, 0, 0};
    bool wayTurned = false;
    // MOVEPOS becomes the side opposite to the way taken: leaving by the east means standing at
    // the west of the next room. North and south ways arrive at the centre instead. With any other
    // way both points stay at the origin and MOVEPOS is unchanged, which leaves the points to the
    // stairs below.
    switch (m.reway) {
        case EWAY::NORTH:
            target = pos.GetPOS(EPOS::DUNGEON_N, MINIMALFLG);
            arrival = pos.GetPOS(EPOS::DUNGEON_CENTER, MINIMALFLG);
            MOVEPOS = EWAY::SOUTH;
            break;
        case EWAY::SOUTH:
            target = pos.GetPOS(EPOS::DUNGEON_S, MINIMALFLG);
            arrival = pos.GetPOS(EPOS::DUNGEON_CENTER, MINIMALFLG);
            MOVEPOS = EWAY::NORTH;
            break;
        case EWAY::WEST:
            target = pos.GetPOS(EPOS::DUNGEON_W, MINIMALFLG);
            target.z = 0;
            arrival = pos.GetPOS(EPOS::DUNGEON_E, MINIMALFLG);
            MOVEPOS = EWAY::EAST;
            break;
        case EWAY::EAST:
            target = pos.GetPOS(EPOS::DUNGEON_E, MINIMALFLG);
            target.z = 0;
            arrival = pos.GetPOS(EPOS::DUNGEON_W, MINIMALFLG);
            wayTurned = true;
            CTURN = true;
            MOVEPOS = EWAY::WEST;
            break;
        default:
            break;
    }
    // Stairs replace both points chosen by the way but leave MOVEPOS and wayTurned alone. The
    // shift in z takes effect in the walk because stairs also make keepDepth false.
    if (stairs) {
        target = pos.GetPOS(m.kaidanpos, MINIMALFLG);
        target.z -= 0.1f;
        arrival = pos.GetPOS(m.kaidanMOVEPOS, MINIMALFLG);
    }
    if (!turn && DCHARA) {
        // Turned means facing right: with the target at x 100 and the party at -50 both figures
        // turn. This facing lasts only if the party had stood at the west side; otherwise the walk
        // branch below sets it again from wayTurned.
        const bool right = target.x >= DCHARA->transform()->localPosition.x;
        Face(DCHARA, right);
        Face(DTORI, right);
        DCHARA->transform()->SetParent(transform(), true);
    }
    Ref<ActionManager> walker = ComponentOf<ActionManager>(DCHARA);
    float wait;
    int steps;
    if (turn) {
        if (walker) walker->DashCity(wayTurned);
        Trigger(DCHARA, "TURN");
        wait = 0.3f;
        steps = 2;
    } else {
        if (PREVPOS != EWAY::WEST) {
            Face(DCHARA, wayTurned);
            Face(DTORI, wayTurned);
        }
        if (walker) walker->DashCity(wayTurned);
        Trigger(DCHARA, "GO");
        StartCoroutine(TriggerLater(DCHARA, "DASH", 0.1f));
        if (DCHARA) {
            Vector3 to = target;
            // The walk stays at the party's present depth, except when it goes from the south side
            // to a west or east way, or to stairs; there it must also travel in z to reach the
            // target.
            const bool keepDepth =
                !((PREVPOS == EWAY::SOUTH && (m.reway == EWAY::WEST || m.reway == EWAY::EAST)) || stairs);
            if (keepDepth) to.z = DCHARA->transform()->localPosition.z;
            // The tween runs 0.05 s past the wait below, so the wipe begins before the walk has
            // quite ended. It must still be over by 1.2 s, when stage 3 sets the position, or it
            // would pull the party off the arrival point.
            Tween::LocalMove(Ref<Transform>(DCHARA->transform()), to, 0.85f).SetEase(Ease::InSine);
        }
        wait = 0.8f;
        steps = 4;
    }
    // Going back costs 2 steps and a walk 4. Both counters take the whole number at once, while
    // CoSteps runs alongside.
    if (walker) walker->StartCoroutine(walker->CoSteps(steps, 0.2f));
    STEPCOUNT += steps;
    totalstep += steps;
    co_await Wait(wait);

    // Stage 2: the old room goes under the wipe.
    Ref<SoulData> record = LongLived::Record();
    Ref<::GameManager> gm = LongLived::Shell();
    if (record) record->CANCELUNION = stairs;
    PREV_KAIDAN_FLG = stairs;
    if (stairs) StartCoroutine(PlayKaidanSE(3));
    StartCoroutine(ClearRoomObjects());
    Destroy(DTARGETFX);
    Show(OBJSELECTR, false);
    if (audioSource && DMOVESE) audioSource->PlayOneShot(DMOVESE, gm ? gm->GetVolume(stairs ? 0.1f : 0.3f) : 0.3f);
    StartCoroutine(StartFade(stairs ? EFADETYPE::EVENTIN : EFADETYPE::DUNGEONMOVE, true, 0.6f, false));
    // An exit ends under the fade: the environment, the saved position and the map are not updated
    // for a next room.
    if (m.exitflg) {
        StartCoroutine(Terminate(0.3f, true));
        co_return;
    }
    co_await Wait(0.4f);

    // Stage 3: the party stands in the new room.
    UpdateEnv(false, nextroomfieldflg);
    OverWriteBG();
    if (Ref<BcManager> bc = GetComponentInParent<BcManager>(true)) {
        // East subtracts each hand-moved layer's speed from its x and west adds it, so going east
        // and back west returns the layers to where they were. North and south do not shift them.
        if (m.reway == EWAY::EAST) bc->MoveBG(true);
        if (m.reway == EWAY::WEST) bc->MoveBG(false);
    }
    if (DCHARA) {
        if (turn) {
            if (!stairs) {
                Face(DCHARA, wayTurned);
                Face(DTORI, wayTurned);
            }
            DCHARA->transform()->localPosition = arrival;
            if (DTORI) DTORI->transform()->localPosition = arrival;
            Trigger(DCHARA, "STOP");
            StartCoroutine(TriggerLater(DCHARA, ReadyMotion, 0.15f));
        } else {
            Trigger(DCHARA, "STOP");
            StartCoroutine(TriggerLater(DCHARA, ReadyMotion, 0.2f));
            DCHARA->transform()->localPosition = arrival;
            // In a room reached by walking, DTORI starts 20 to the right of and 30 above the
            // party; after a turn it is put on the same point.
            if (DTORI) DTORI->transform()->localPosition = arrival + Vector3{20, 30, 0};
        }
        if (stairs && !turn && m.kaidanMOVETURN) {
            // The facing is read once before either figure changes, so both end on the same side:
            // if DCHARA was turned, both become unturned.
            const bool was = IsTurned(DCHARA);
            Face(DCHARA, !was);
            Face(DTORI, !was);
        }
    }
    PREVTURN = turn;
    // Written after the placement and the stairs' turn, so the record holds the final stand in the
    // new room. Without DCHARA the position and rotation in the record keep their earlier values.
    if (record && DCHARA) {
        record->DUNGEON_MOVEPOS = MOVEPOS;
        record->DUNGEON_POS = DCHARA->transform()->localPosition;
        record->DUNGEON_ROTATE = DCHARA->transform()->localRotation;
        record->DUNGEON_TURN = PREVTURN;
    } else if (record) {
        record->DUNGEON_MOVEPOS = MOVEPOS;
        record->DUNGEON_TURN = PREVTURN;
    }
    StartCoroutine(UpdateMAP());
}

Routine BattleManager::ClearROOMs() {
    StartCoroutine(FadeROOMNAME("", false));
    co_await Wait(0.3f);
    if (auto rm = ComponentOf<RoomManager>(CURRENT_ROOMOBJ)) rm->ClearUI();
    for (const Ref<GameObject>& node : ROOMs) {
        Ref<RoomManager> rm = ComponentOf<RoomManager>(node);
        if (!rm) continue;
        LongLived::FadeGroupOf(rm->uiroom, 0, 0.2f);
        Destroy(rm->SELECTABLEFX);
    }
    for (const Ref<GameObject>& b : SELECTABLEUI_BUTTONs) Destroy(b);
    SELECTABLEUI_BUTTONs.clear();
    // Matches the 0.2 s fade started above, so the nodes are destroyed once they have faded. They
    // must stay listed in ROOMs until then.
    co_await Wait(0.2f);
    for (const Ref<GameObject>& node : ROOMs) Destroy(node);
    for (const Ref<GameObject>& node : ROOMNEARNEARs) Destroy(node);
    ROOMs.clear();
    ROOMNEARNEARs.clear();
}

// The room is looked up only after the wait, from the CURRENT_ values that OpenRoom has already
// set. The neighbours are numbered from connectcount, which therefore has to restart at 0 for each
// view.
Routine BattleManager::DrawMapAndRoom(bool startflg, float wait) {
    co_await Wait(wait);
    connectcount = 0;
    const DUN::Room* here = CurrentRoom();
    ECUTID roomEvent = ECUTID::NONE;
    if (here) {
        roomEvent = here->ROOM_EVENT_CUTID;
        ShowRoomView(*here, startflg);
    } else {
        Debug::LogError("BattleManager.DrawMapAndRoom: the dungeon has no floor " + std::to_string(CURRENT_FLOOR) +
                        " room " + std::string(EnumName(CURRENT_ROOMID)));
        // Even without a room the lock taken in OpenRoom has to be released, and DUNGEON_LOAD
        // cleared, or the screen would stay closed to taps.
        StartCoroutine(WaitRoomOpen(0.5f));
        DUNGEON_LOAD = false;
    }
    // Walks a copy, so the loop stays valid if redrawing a node changes ROOMs. The nodes refuse
    // taps from here until WaitRoomOpen turns them on again.
    for (const Ref<GameObject>& node : std::vector<Ref<GameObject>>(ROOMs)) {
        Ref<RoomManager> rm = ComponentOf<RoomManager>(node);
        if (!rm) continue;
        rm->SetTouchable(false);
        rm->MakeNearRoomReDraw();
    }
    CheckEvent(roomEvent, false, false);
}

// DUNGEONDATA is used without a null test, so call this only with a room taken from the loaded
// dungeon. The current node is made first, because the neighbours are drawn from it and checked
// against ROOMs.
void BattleManager::ShowRoomView(const DUN::Room& r, bool startflg) {
    Ref<SoulData> record = LongLived::Record();
    const ETIMECATEGORY now = record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
    const bool wet = record && (record->WEATHER == EWEATHER::RAIN || record->WEATHER == EWEATHER::SNOW);
    // Weather and the indoor shadow.
    if (r.FIELDFLG) {
        Show(UiRoom_Shadow_Panel, false);
        // The rain object is activated before it plays, and indoors it is stopped before it is
        // hidden. In wet weather a field room leaves the night particles as they were.
        if (wet) {
            Show(RAINFX, true);
            PlayFx(RAINFX, true);
        } else {
            PlayFx(EnviromentFX_NightParticle, Dark(now));
        }
    } else {
        PlayFx(EnviromentFX_NightParticle, false);
        if (wet) {
            PlayFx(RAINFX, false);
            Show(RAINFX, false);
        }
    }

    // The current node.
    const DUN::EDUNGEONID did = DUNGEONDATA->DUNGEONID;
    Ref<GameObject> current = Instantiate(ROOMPrefab, UiMAPPANEL ? UiMAPPANEL->transform() : nullptr);
    Ref<RoomManager> rm = ComponentOf<RoomManager>(current);
    if (rm) {
        ROOMs.push_back(current);
        rm->Current = true;
        rm->Show(did, r, {0, 0, 0}, EROOMSTATE::CURRENT, startflg, 1, false, kDefaultLockMessage,
                 IsGateBoss(r.ROOMOBJs));
        rm->SetEVENT(DUN::EEVENT::ROOMNAME, "YOU'RE HERE", nullptr);
    }
    CURRENT_ROOMOBJ = current;
    OverWriteBG();
    if (rm)
        for (const auto& o : r.ROOMOBJs) {
            if (o.EVENT == DUN::EEVENT::KAIDAN_UP) rm->SetKaidan(true);
            if (o.EVENT == DUN::EEVENT::KAIDAN_DOWN) rm->SetKaidan(false);
        }

    // The sides that open, and the room view's panel.
    RoomWays::DoorFlags doors;
    for (const auto& c : r.CONNECTROOMs) RoomWays::AddDoor(doors, c.CONNECTWAY);
    // Ways listed by other rooms open doors here too, passed through ChangeWAY because they are
    // stated from the other room's side. A start leaves them out, as the neighbour pass below
    // does, so the doors and the nodes agree.
    if (!startflg)
        for (const auto& other : DUNGEONDATA->ROOMs)
            for (const auto& c : other.CONNECTROOMs)
                if (c.CONNECTFLOOR == r.FLOOR && c.CONNECTROOMID == r.ROOMID)
                    RoomWays::AddDoor(doors, RoomWays::ChangeWAY(c.CONNECTWAY));
    if (UiMAPPANEL) UiMAPPANEL->transform()->localPosition = {0, -RoomWays::MapPanelDrop(doors), 0};

    // The room's objects.
    if (!r.DEFAULT_OBJ_OW) SetRoomObjects(DUNGEONDATA->DEFAULTROOMOBJs, current, false, {}, r.FIELDFLG, false, 0);
    SetRoomObjects(r.ROOMOBJs, current, true, doors, r.FIELDFLG, false, 0);

    if (!r.ENVFX_STOPFLG && ENVIROMENTFX_STATE != CUT::EENVIROMENTFX::NONE) SetEnviromentFX(ENVIROMENTFX_STATE);
    if (r.ENVFX_STOPFLG && ENVIROMENTFX_STATE != CUT::EENVIROMENTFX::NONE) SetEnviromentFX(CUT::EENVIROMENTFX::NONE);
    // In wet weather the room's own WEATHER flag has the last word: a field room without it ends
    // with the rain hidden, although it was switched on above.
    if (wet) {
        Show(RAINFX, r.WEATHER);
        PlayFx(RAINFX, r.WEATHER);
    }

    // The neighbours: first the rooms whose ways lead here, then this room's own ways.
    auto cleared = [](ECUTID id) { return LongLived::IsCleared(id); };
    auto neighbour = [&](const DUN::Room& to, const DUN::ConnectRoom& c, EWAY way, bool incoming) {
        // The first connection to a room wins. If this room and B list each other, B gets its node
        // in the incoming pass with the lock from B's entry, and this room's own entry for B is
        // skipped. On a start only the own entries are used.
        for (const Ref<GameObject>& n : ROOMs)
            if (auto nm = ComponentOf<RoomManager>(n); nm && nm->ID == to.ROOMID) return;
        connectcount += 1;
        Ref<GameObject> node = Instantiate(ROOMPrefab, UiMAPPANEL ? UiMAPPANEL->transform() : nullptr);
        Ref<RoomManager> nm = ComponentOf<RoomManager>(node);
        if (!nm) return;
        nm->reconect = incoming;
        const ConnectionLockState lock = ConnectionLock(c, cleared, now);
        std::string message = lock.message;
        if (incoming) message = LongLived::Word(message);
        ROOMs.push_back(node);
        nm->Show(did, to, RoomWays::GetRPOS(way), EROOMSTATE::NEAR, false, connectcount, lock.locked, message,
                 IsGateBoss(to.ROOMOBJs));
        nm->DrawNode(current, way, false);
    };
    auto placeholder = [](int floor, EROOMID id) {
        DUN::Room exit;
        exit.FLOOR = floor;
        exit.ROOMID = id;
        return exit;
    };
    if (!startflg)
        for (const auto& other : DUNGEONDATA->ROOMs)
            for (const auto& c : other.CONNECTROOMs)
                if (c.CONNECTFLOOR == r.FLOOR && c.CONNECTROOMID == r.ROOMID)
                    neighbour(other, c, RoomWays::ChangeWAY(c.CONNECTWAY), true);
    for (const auto& c : r.CONNECTROOMs) {
        const DUN::Room* to = DUNGEONDATA->FindRoom(c.CONNECTFLOOR, c.CONNECTROOMID);
        // Exits are nodes of the view, not rooms of the dungeon.
        const bool exit = c.CONNECTROOMID == EROOMID::EXIT || c.CONNECTROOMID == EROOMID::EXIT_DISCOVER;
        if (!to && !exit) continue;
        // The conditional yields a temporary room in both cases, which lives only until the call
        // returns, so its address must not be kept.
        neighbour(to ? *to : placeholder(c.CONNECTFLOOR, c.CONNECTROOMID), c, c.CONNECTWAY, false);
    }

    // The roll, unless a room event, a gate or the time limit takes the room.
    const bool eventNow = r.ROOM_EVENT_CUTID != ECUTID::NONE && IsEvent(r.ROOM_EVENT_CUTID, false, 0, EROOMID::NOTHING);
    // A remaining time of 0 or less asks for the forced exit. The cancel flag makes the next
    // WaitRoomOpen skip its automatic save.
    if (DUNGEON_LIFE_FLG && record && record->DUNGEON_LIFE_MIN < 1) {
        DungeonStartSaveCancelFlg = true;
        DUNGEON_LIFE_TIME_UP_FLG = true;
        AskConfirm(ECONFIRM::TIME_UP_FORCE_EXIT, {});
    }
    const bool battle = RollEncounter(r, startflg, eventNow);
    // On an ordinary move this comes 1.5 s after the tap, later than MoveRoom's last write to the
    // record at 1.2 s, so the automatic save holds the new position. When a battle is rolled,
    // neither the release nor the save is started here.
    if (!battle) StartCoroutine(WaitRoomOpen(0.5f));
    DUNGEON_LOAD = false;
}

Routine BattleManager::WaitRoomOpen(float wait) {
    co_await Wait(wait);
    if (!CUTSUB_FLG) {
        // The cancel flag is used up by one skipped save; the next room saves again. While a sub
        // cut runs, the flag is left untouched.
        if (DungeonStartSaveCancelFlg) {
            DungeonStartSaveCancelFlg = false;
        } else if (Ref<::GameManager> gm = LongLived::Shell()) {
            Debug::Log("ダンジョン移動オートセーブ開始!");
            gm->SaveInBackground(9, [](bool saved) {
                if (saved)
                    Debug::Log("ダンジョン移動オートセーブ完了!");
                else
                    Debug::LogError("BattleManager.WaitRoomOpen: the automatic save to slot 9 failed");
            });
        }
    }
    // A sub cut started by the room's event holds the taps; its end gives the room back.
    if (CUTSUB_FLG) co_return;
    LockStorageButton(true, 9, false);
    if (auto group = ComponentOf<CanvasGroup>(SceneCanvas)) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    for (const Ref<GameObject>& node : ROOMs)
        if (auto rm = ComponentOf<RoomManager>(node)) rm->SetTouchable(true);
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (auto o = ComponentOf<ObjectManager>(obj)) o->WaitLock = false;
}

// Without a dungeon, or for a room it does not hold, such as an exit, the answer is false, the
// same as indoors. If two entries match, the later one counts.
bool BattleManager::GetRoomFieldFLG(int f, EROOMID rid) const {
    bool out = false;
    if (DUNGEONDATA)
        for (const auto& r : DUNGEONDATA->ROOMs)
            if (r.FLOOR == f && r.ROOMID == rid) out = r.FIELDFLG;
    return out;
}
