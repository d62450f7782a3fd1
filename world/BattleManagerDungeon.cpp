// Exploration's entry, re-entry and exits on the director: the screen set up, the dungeon's status strip
// and clock, the first room opened (or the room still built shown again after a battle), the tutorial
// pages of the first visits, and the ways out (an exit node, a discovered exit, the forced exit).
#include <algorithm>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/records/CData.h"
#include "chase/ChaseManager.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/AskConfirm.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/ObjectManager.h"
#include "world/RoomManager.h"
#include "world/SelectableUiManager.h"
#include "world/rules/ConnectionLock.h"
#include "world/rules/RoomWays.h"

using CUT::ECUTID;
using DUN::EDUNGEONID;
using DUN::EROOMID;

namespace {

// Takes an unset reference without effect, so the screen set-up can name parts that a scene may
// lack.
void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// Keeps each cut in the list at most once, so leaving by the same exit again does not add it
// twice.
void AddCleared(SoulData& record, ECUTID id) {
    if (std::ranges::find(record.CLEAREVENTs, id) == record.CLEAREVENTs.end()) record.CLEAREVENTs.push_back(id);
}

// The tutorial pages of the first visits, in the order they are offered.
struct DungeonPage {
    EDUNGEONID dungeon;
    EROOMID room;  // NOTHING: any room
    ECUTID after;  // NONE: no condition
    ECONFIRM page;
    const char* title;
    // True passes the title through LongLived::Word as a key; false shows it as written.
    bool translate;
};
constexpr DungeonPage kPagesBeforeMap[] = {
    {EDUNGEONID::D4_1_HIGHWAY, EROOMID::NOTHING, ECUTID::OPENING, ECONFIRM::TR_DUNGEON, "-たんさくがめんのみかた-",
     true},
};
// Kept apart from the other lists because the map may be opened for this dungeon before these
// pages are offered.
constexpr DungeonPage kUrbanPages[] = {
    {EDUNGEONID::D5_URBANAREA, EROOMID::NOTHING, ECUTID::ENMEY01, ECONFIRM::TR_ARTS_5, "-アーツのせんたく-", true},
    {EDUNGEONID::D5_URBANAREA, EROOMID::NOTHING, ECUTID::C_GENZO02, ECONFIRM::TR_MAIN_2, "-NaviMenu-", false},
};
// Two dungeons share TR_ARTS_6, so once the page is on record from one of them, the other no
// longer offers it.
constexpr DungeonPage kPagesAfterMap[] = {
    {EDUNGEONID::D4, EROOMID::D07, ECUTID::ENSOULS, ECONFIRM::TR_ENHANCE_1, "-ソウルエンゲージ-", true},
    {EDUNGEONID::D5_1_SUPPLY, EROOMID::NOTHING, ECUTID::NONE, ECONFIRM::TR_ARTS_6, "-アーツのきょうか-", true},
    {EDUNGEONID::D5_3_RIVER, EROOMID::NOTHING, ECUTID::NONE, ECONFIRM::TR_ARTS_6, "-アーツのきょうか-", true},
};

// The bird keeps over the party's shoulder anywhere in the room view.
constexpr ChaseManager::Bounds kBirdBounds{-640, 640, -600, 900};

// Back from a battle the room is still drawn: a way a won gate kept shut opens without leaving the room.
void RefreshWayLocks(BattleManager& bm) {
    const DUN::Room* here = bm.CurrentRoom();
    Ref<SoulData> record = LongLived::Record();
    if (!here || !bm.DUNGEONDATA) return;
    const ETIMECATEGORY now = record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
    auto cleared = [](ECUTID id) { return LongLived::IsCleared(id); };
    for (const Ref<GameObject>& node : bm.ROOMs) {
        Ref<RoomManager> rm = ComponentOf<RoomManager>(node);
        // Just the neighbours of the current room have a way to check; the room itself and nodes
        // in other states are left alone.
        if (!rm || rm->Current || rm->State != ROOM::EROOMSTATE::NEAR) continue;
        const DUN::ConnectRoom* way = nullptr;
        // A connection is stored in one room's record. For a reconect node it is stored on the far
        // side, so the neighbour's ways are searched for one that leads back here; otherwise this
        // room's own ways are searched for the neighbour.
        if (rm->reconect) {
            if (const DUN::Room* from = bm.DUNGEONDATA->FindRoom(rm->FLOOR, rm->ID))
                for (const auto& c : from->CONNECTROOMs)
                    if (c.CONNECTFLOOR == here->FLOOR && c.CONNECTROOMID == here->ROOMID) way = &c;
        } else {
            for (const auto& c : here->CONNECTROOMs)
                if (c.CONNECTFLOOR == rm->FLOOR && c.CONNECTROOMID == rm->ID) way = &c;
        }
        if (!way) continue;
        const ConnectionLockState lock = ConnectionLock(*way, cleared, now);
        // A node whose lock has not changed keeps its icon and message untouched.
        if (lock.locked == rm->LOCK_FLG) continue;
        rm->LOCK_FLG = lock.locked;
        if (rm->UiROOM_LOCK) rm->UiROOM_LOCK->SetActive(lock.locked);
        const std::string message = rm->reconect ? LongLived::Word(lock.message) : lock.message;
        rm->LOCK_MSG = lock.locked ? LongLived::Word(message) : std::string();
    }
}

}  // namespace

// Gives null when no dungeon is loaded or the lookup finds no room, so callers test the result
// before use.
const DUN::Room* BattleManager::CurrentRoom() const {
    return DUNGEONDATA ? DUNGEONDATA->FindRoom(CURRENT_FLOOR, CURRENT_ROOMID) : nullptr;
}

// Sets the screen up at once, then hands over to FadeDUNGEON, which opens or shows the rooms.
// DUNGEONFLG_RE tells a return from battle, with the rooms still built, from a new entry. It is
// read here and again in FadeDUNGEON after its first wait, and cleared there, so it must not be
// reset in between.
void BattleManager::AwakeDungeon(bool playcut) {
    Ref<::MainManager> menu = LongLived::Menu();
    Ref<::GameManager> gm = LongLived::Shell();
    Ref<SoulData> record = LongLived::Record();
    // Until RAMP_EXIT is cleared, the map and mission buttons stay hidden and a dummy line takes
    // the map button's place.
    const bool mapOpen = LongLived::IsCleared(ECUTID::RAMP_EXIT);
    Show(UiMAPALLBUTTON, mapOpen);
    Show(UiMISSIONBUTTON, mapOpen);
    Show(UiMAPALLBUTTON_DUMMYLINE, !mapOpen);

    DUNGEON_LIFE_TIME_UP_FLG = false;
    Show(EventButton, false);
    Show(SkipButton, false);
    if (auto window = ComponentOf<Image>(Window); window && gm) window->color = gm->COLROR_DB;
    if (auto text = Cuttext ? Cuttext->GetComponentInChildren<Text>() : Ref<Text>()) text->text.clear();
    LongLived::SetGroupAlpha(Cuttext, 1);
    if (menu) {
        Show(menu->UiMISSION_BUTTON, true);
        if (menu->CanvasButton) menu->CanvasButton->gameObject()->SetActive(true);
        menu->STATE = MENU::ESTATE::DUNGEON;
        if (menu->BEQUIPMENTSTORYtext) menu->BEQUIPMENTSTORYtext->text = LongLived::Word("EQUIP");
        if (menu->BSTORAGEtext) menu->BSTORAGEtext->text = LongLived::Word("ITEM");
    }
    Show(UiSLCOUNTDOWN, false);
    // The battle's own buttons stay with the battle, and the cut's tap area gives the taps to the rooms.
    Show(UiESCAPE, false);
    Show(UiNEXTCUT, false);
    if (UiINFO) UiINFO->gameObject()->SetActive(false);
    if (MainTitle)
        if (auto label = MainTitle->GetComponentInChildren<Text>()) label->text.clear();

    // The position must be taken from the record first: the outdoor check below and UpdateEnv,
    // through CurrentRoom, both work from these two fields.
    if (record) {
        CURRENT_FLOOR = record->CURRENT_DUNGEON_FLOOR;
        CURRENT_ROOMID = record->CURRENT_DUNGEON_ROOM;
    }
    const bool outdoor = GetRoomFieldFLG(CURRENT_FLOOR, CURRENT_ROOMID);
    // On a return the time limit is not touched, so a battle does not refill the dungeon's
    // remaining minutes.
    if (DUNGEONFLG_RE) {
        UpdateEnv(false, outdoor);
    } else {
        UpdateEnv(true, outdoor);
        if (record && DUNGEONDATA) {
            // A dungeon has no limit if LIMIT is 0 or once its CLEAR_LIMIT_CUTID is cleared.
            // Otherwise a plain entry with a LIMIT of 120 writes 120 minutes, while with
            // DUNGEON_RESTART a record holding 45 keeps its 45.
            const bool noLimit = DUNGEONDATA->LIMIT == 0 || (DUNGEONDATA->CLEAR_LIMIT_CUTID != ECUTID::NONE &&
                                                             LongLived::IsCleared(DUNGEONDATA->CLEAR_LIMIT_CUTID));
            if (noLimit) {
                record->DUNGEON_LIFE_MIN = 0;
                DUNGEON_LIFE_FLG = false;
            } else {
                DUNGEON_LIFE_FLG = true;
                if (!DUNGEON_RESTART) record->DUNGEON_LIFE_MIN = DUNGEONDATA->LIMIT;
            }
        }
    }
    if (DTORI) {
        Ref<ChaseManager> follower = DTORI->GetComponent<ChaseManager>();
        // The follower is added and given its bounds once. Its target and enabled state are set on
        // each entry, since SwitchDTORIChase can have turned it off.
        if (!follower) {
            follower = DTORI->AddComponent<ChaseManager>();
            follower->bounds = kBirdBounds;
        }
        follower->SetTarget(DCHARA);
        follower->SetEnabled(true);
        if (Ref<ActionManager> runner = DTORI->GetComponent<ActionManager>()) runner->cY = 300;
    }
    for (auto& e : OBJLISTs) {
        // The main character and the vessel walk the rooms; a battle had them hidden.
        const bool walker = e.OBJID == 8 || (e.OBJ && e.OBJ == DTORI);
        Show(e.OBJ, walker);
        Show(e.SHADOW, walker);
    }
    StartCoroutine(FadeDUNGEON(playcut));
}

// Runs the timed half of the entry: fades the dungeon screen in, opens or shows the rooms, then
// offers tutorial pages and the map. The order counts, because the pages look at CURRENT_ROOMID
// and the map comes last.
Routine BattleManager::FadeDUNGEON(bool playcut) {
    Show(UiDUNGEON, true);
    SetDungeonStatusUI();
    StartCoroutine(FadeUiDATETIME());
    Show(BOBJSELECT_L, false);
    Show(BOBJSELECT_R, false);
    Show(DSELECTEDICON, false);
    LongLived::SetGroupAlpha(UiDUNGEON, 0);
    LongLived::FadeGroupOf(UiDUNGEON, 1, 0.2f);
    StartCoroutine(StartFade(EFADETYPE::DUNGEONMOVE, true, 0.8f, true));
    co_await Wait(0.3f);

    // Fetched after the wait rather than carried across it, as the scene may have changed
    // meanwhile.
    Ref<::MainManager> menu = LongLived::Menu();
    Ref<SoulData> record = LongLived::Record();
    if (menu) {
        if (menu->CanvasButton) menu->CanvasButton->gameObject()->SetActive(true);
        LongLived::SetGroupAlpha(menu->SceneCanvas, 1);
    }
    RESUME_FLG = false;
    DUNGEON_LOAD_EVENT_CANCEL = false;

    if (DUNGEONFLG_RE) {
        OverWriteBG();
        // The locks are brought up to date before the neighbours are shown again, so a way opened
        // by the battle does not come back as shut.
        RefreshWayLocks(*this);
        for (const Ref<GameObject>& node : ROOMs)
            if (auto rm = ComponentOf<RoomManager>(node); rm && !rm->Current && rm->State == ROOM::EROOMSTATE::NEAR)
                rm->ReShow();
        StartCoroutine(WaitRoomOpen(0.5f));
        ShowRoomObjectsAgain();
        // The flag is dropped before the event starts, so one clear plays it once.
        if (SIXGATE_CLEARFLG) {
            SIXGATE_CLEARFLG = false;
            AwakeCutSubEvent(ECUTID::SIXGATE_CLEAR);
        }
        // Used up here, so the next entry builds its room anew unless the flag is set again.
        DUNGEONFLG_RE = false;
    } else {
        // A fresh start has neither a loaded save nor a resume pending. DUNGEON_CHECK_RESUME_FLG
        // forces a fresh start even when one of those is set.
        StartCoroutine(FadeFLOOR(0));
        const bool fresh =
            (!DUNGEON_LOAD && !(menu && menu->DUNGEON_RESUME_FLG)) || (menu && menu->DUNGEON_CHECK_RESUME_FLG);
        // Going on from a stored position puts the figures back where the record has them before
        // OpenRoom runs. A resume through the menu sets RESUME_FLG and leaves the previous room as
        // it is, while a loaded save takes the previous floor and room from the record.
        if (!fresh && record) {
            DUNGEON_LOAD_EVENT_CANCEL = true;
            if (menu && menu->DUNGEON_RESUME_FLG) {
                RESUME_FLG = true;
                const EDUNGEONID id = DUNGEONDATA ? DUNGEONDATA->DUNGEONID : EDUNGEONID::NOTHING;
                // In these two dungeons the place of resuming is also noted for the map.
                if (id == EDUNGEONID::D2_1_PORT || id == EDUNGEONID::D5_0_URBANAREA_SIDEST) {
                    MAPRESUMEFLG = true;
                    MAPRESUME_CURRENT_FLOOR = CURRENT_FLOOR;
                    MAPRESUME_CURRENT_ROOM = CURRENT_ROOMID;
                }
            } else {
                PREV_FLOOR = record->DUNGEON_PREV_FLOOR;
                PREV_ROOMID = record->DUNGEON_PREV_ROOMID;
            }
            if (menu) menu->DUNGEON_RESUME_FLG = menu->DUNGEON_CHECK_RESUME_FLG = false;
            MOVEPOS = record->DUNGEON_MOVEPOS;
            if (DCHARA) {
                DCHARA->transform()->localPosition = record->DUNGEON_POS;
                DCHARA->transform()->localRotation = record->DUNGEON_ROTATE;
            }
            if (DTORI) DTORI->transform()->localRotation = record->DUNGEON_ROTATE;
            PREVTURN = record->DUNGEON_TURN;
        }
        RoomMove m;
        m.did = DUNGEONDATA ? DUNGEONDATA->DUNGEONID : EDUNGEONID::NOTHING;
        m.f = record ? record->CURRENT_DUNGEON_FLOOR : CURRENT_FLOOR;
        m.rid = record ? record->CURRENT_DUNGEON_ROOM : CURRENT_ROOMID;
        // Tells OpenRoom whether this is a first arrival or a return to the restored position.
        m.startflg = fresh;
        OpenRoom(m);
    }

    // The tutorial pages of the first visits, each once.
    const EDUNGEONID did = DUNGEONDATA ? DUNGEONDATA->DUNGEONID : EDUNGEONID::NOTHING;
    // True just when the dungeon, room and cut fit and the page was not shown before. The page is
    // recorded at once, before the caller's wait and the dialog, so a second pass can't offer it
    // again. CURRENT_ROOMID is read at the call, so a wait before it can change the answer.
    auto offer = [this, did](const DungeonPage& p) -> bool {
        Ref<::MainManager> mm = LongLived::Menu();
        if (!mm || p.dungeon != did || (p.room != EROOMID::NOTHING && p.room != CURRENT_ROOMID)) return false;
        if (p.after != ECUTID::NONE && !mm->IsCLEARCUT(p.after)) return false;
        if (mm->IsTutorial(p.page)) return false;
        AddTutorial(p.page);
        return true;
    };
    auto open = [](const DungeonPage& p) {
        ConfirmManager::Context c;
        c.msg = p.translate ? LongLived::Word(p.title) : std::string(p.title);
        AskConfirm(p.page, c);
    };
    for (const DungeonPage& p : kPagesBeforeMap)
        if (offer(p)) {
            co_await Wait(0.5f);
            open(p);
        }
    if (did == EDUNGEONID::D5_URBANAREA) {
        menu = LongLived::Menu();
        // In room A the map opens by itself while ENMEY01 is not cleared. The first urban page
        // needs that same cut, so the two don't come together.
        if (menu && !menu->MAPALLFLG && CURRENT_ROOMID == EROOMID::A) {
            co_await Wait(0.5f);
            if (!LongLived::IsCleared(ECUTID::ENMEY01)) TouchMAP();
        }
        for (const DungeonPage& p : kUrbanPages)
            if (offer(p)) {
                co_await Wait(0.5f);
                open(p);
            }
    }
    for (const DungeonPage& p : kPagesAfterMap)
        if (offer(p)) {
            co_await Wait(0.5f);
            open(p);
        }
    // The map opens after the pages, and the menu is fetched again because the waits above may
    // have outlasted the earlier reference.
    menu = LongLived::Menu();
    if (playcut && menu && menu->MAPALLFLG) AutoOpenMap();
}

// Places the first three cards in slots 02 to 04 and hides slot 01. Slots start dimmed at 0.2 and
// a real card raises its slot to 1; the first slot is raised even for a dummy. With cards real,
// dummy, real the slots end at 1, 0.2 and 1.
void BattleManager::SetDungeonStatusUI() {
    LongLived::SetGroupAlpha(UiStatus01, 0);
    for (const auto& slot : {UiStatus02, UiStatus03, UiStatus04}) LongLived::SetGroupAlpha(slot, 0.2f);
    Ref<::MainManager> menu = LongLived::Menu();
    if (!menu) return;
    const Ref<GameObject> slots[] = {UiStatus02, UiStatus03, UiStatus04};
    for (size_t i = 0; i < 3 && i < menu->McUiPrefabs.size(); ++i) {
        Ref<McUiManager> card = ComponentOf<McUiManager>(menu->McUiPrefabs[i]);
        if (!card) continue;
        card->SetDungeon(slots[i]);
        if (i == 0 || !card->DummyFLG) LongLived::SetGroupAlpha(slots[i], 1);
    }
}

// Undoes SetDungeonStatusUI, but walks the whole card list rather than the first three. CoGoExit
// calls it before the scene is ended.
void BattleManager::ResetDungeonStatusUI() {
    Ref<::MainManager> menu = LongLived::Menu();
    if (!menu) return;
    for (const Ref<GameObject>& c : menu->McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) card->ResetDungeon();
}

Routine BattleManager::FadeUiDATETIME() {
    co_await Wait(0.1f);
    Show(UiDATETIME, true);
    LongLived::SetGroupAlpha(UiDATETIME, 0);
    LongLived::FadeGroupOf(UiDATETIME, 1, 0.2f);
}

// After the wait the strip drops to alpha 0 in one go and stays active, so FadeUiDATETIME can
// bring it back.
Routine BattleManager::FadeOutUiDATETIME() {
    co_await Wait(0.25f);
    Show(UiDATETIME, true);
    LongLived::SetGroupAlpha(UiDATETIME, 0);
}

// The caption is read after the wait, so it shows the floor the party is on by then. The label
// starts at x -280 and slides to -400 while it fades in.
Routine BattleManager::FadeFLOOR(float wait) {
    co_await Wait(wait);
    if (!UiFLOOR) co_return;
    if (UiFLOORtext) UiFLOORtext->text.clear();
    UiFLOOR->transform()->localPosition = {-280, -270, 0};
    LongLived::SetGroupAlpha(UiFLOOR, 0);
    if (UiFLOORtext) UiFLOORtext->text = RoomWays::FloorCaption(CURRENT_FLOOR);
    LongLived::FadeGroupOf(UiFLOOR, 1, 0.5f);
    Tween::LocalMoveX(Ref<Transform>(UiFLOOR->transform()), -400, 0.6f).SetEase(Ease::OutCirc);
}

// The name is taken by value because the coroutine can outlive the caller's string. With fade
// false just the alpha falls; text and position stay until the next call with true resets them.
Routine BattleManager::FadeROOMNAME(std::string name, bool fade) {
    if (!UiROOM) co_return;
    Ref<Text> label = UiROOM->GetComponentInChildren<Text>();
    if (fade) {
        if (label) label->text.clear();
        UiROOM->transform()->localPosition = {-250, 540, 0};
        if (label) label->text = name;
        LongLived::FadeGroupOf(UiROOM, 1, 0.5f);
        Tween::LocalMoveX(Ref<Transform>(UiROOM->transform()), -280, 0.4f).SetEase(Ease::OutCirc);
    } else {
        LongLived::FadeGroupOf(UiROOM, 0, 0.2f);
    }
    co_await NextFrame();
}

// Plays one sound per step, 0.25 seconds apart, and reads the volume anew each time so a changed
// setting takes effect midway.
Routine BattleManager::PlayKaidanSE(int step) {
    for (int i = 0; i < step; ++i) {
        Ref<::GameManager> gm = LongLived::Shell();
        if (audioSource && KAIDANSE) audioSource->PlayOneShot(KAIDANSE, gm ? gm->GetVolume(1) : 1);
        co_await Wait(0.25f);
    }
}

// There is nothing to wait for; the co_return is what makes this a coroutine, so it can be started
// like the others.
Routine BattleManager::SEPlayMove() {
    Ref<::GameManager> gm = LongLived::Shell();
    if (audioSource && MoveSE) audioSource->PlayOneShot(MoveSE, gm ? gm->GetVolume(1) : 1);
    co_return;
}

void BattleManager::D_EVENT_Exit() {
    if (Ref<SoulData> record = LongLived::Record()) record->DUNGEON_FLG = false;
    if (Ref<::MainManager> menu = LongLived::Menu()) menu->STATE = MENU::ESTATE::STORY;
    StartCoroutine(CoGoExit(0.2f));
}

// The cleared cut and the next event are written before D_EVENT_Exit starts the way out. NONE and
// 0 mean the node sets neither. The town gets the event id as PrevEventID too, so that it agrees
// with the record. Without a record or node this is a plain exit.
void BattleManager::D_EVENT_Exit_Discover() {
    Ref<SoulData> record = LongLived::Record();
    Ref<RoomManager> node = ComponentOf<RoomManager>(CURRENT_ROOMOBJ);
    if (record && node) {
        if (node->EXIT_DISCOVER_CUTID != ECUTID::NONE) AddCleared(*record, node->EXIT_DISCOVER_CUTID);
        if (node->EXIT_DISCOVER_GOTO_EVENTID != 0) {
            record->CURRENT_EVENTID = node->EXIT_DISCOVER_GOTO_EVENTID;
            if (Ref<::CityManager> town = LongLived::Town()) town->PrevEventID = node->EXIT_DISCOVER_GOTO_EVENTID;
        }
    }
    D_EVENT_Exit();
}

// Locks the scene first, so no further input starts during the wait. The three steps sound at 0,
// 0.25 and 0.5 seconds, so with a wait of 0.2 they go on while Terminate already runs; an ending
// leaves them out. Clearing DUNGEON_LOAD keeps a later entry from being taken for a loaded save.
Routine BattleManager::CoGoExit(float wait) {
    SceneLock();
    Ref<::GameManager> gm = LongLived::Shell();
    if (!(gm && gm->ENDINGFLG)) StartCoroutine(PlayKaidanSE(3));
    DUNGEON_LOAD = false;
    co_await Wait(wait);
    ResetDungeonStatusUI();
    StartCoroutine(Terminate(0.4f, true));
}

void BattleManager::TouchForceExit() {
    Ref<::GameManager> gm = LongLived::Shell();
    if (gm) gm->PlaySE(ESE::SELECT, 1, true);
    // In the first highway dungeon, leaving is refused with an alert until RAMP_EXIT is cleared;
    // elsewhere the player is asked to confirm.
    if (DUNGEONDATA && DUNGEONDATA->DUNGEONID == EDUNGEONID::D4_1_HIGHWAY && !LongLived::IsCleared(ECUTID::RAMP_EXIT)) {
        ConfirmManager::Context c;
        c.msg = LongLived::Word("いまはしようできません");
        AskConfirm(ECONFIRM::ALERT_CLOSE, c);
        return;
    }
    AskConfirm(ECONFIRM::FORCE_EXIT, {});
}

void BattleManager::SwitchDTORIChase(bool flg) {
    if (Ref<ChaseManager> follower = ComponentOf<ChaseManager>(DTORI)) follower->SetEnabled(flg);
}

// Shows every room node again, the current one included, whereas FadeDUNGEON does so just for the
// near neighbours.
void BattleManager::PlayRoomSelect() {
    for (const Ref<GameObject>& node : ROOMs)
        if (auto rm = ComponentOf<RoomManager>(node)) rm->ReShow();
}
