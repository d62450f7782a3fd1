// Running a confirmed town event by its type, with the timed input locks and the hand-overs: the treasure
// pick-up, the district move, the town battle and the story scene; forced events and the dungeon resume.
#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"
#include "world/IconSelectManager.h"
#include "world/MapManager.h"
#include "world/rules/EventRun.h"
#include "world/rules/TownTreasure.h"

using LongLived::Menu;
using LongLived::Record;

namespace {
// The town's fade over the whole screen: the group fade, eased out.
Tweener FadePanel(const Ref<CanvasGroup>& group, float to, float duration) {
    return LongLived::FadeGroup(group, to, duration).SetEase(Ease::OutCirc);
}
}  // namespace

// Asks before running: the event goes to the confirmation dialog and nothing is locked or changed
// here. A request made while another event is still running is ignored.
void CityManager::ExeEvent(const EV::Event& ev) {
    if (ExeFLG) return;
    Ref<::GameManager> gm = LongLived::Shell(GameManager);
    Ref<GameObject> dialog = gm ? gm->UiCONFIRM : Ref<GameObject>();
    Ref<ConfirmManager> confirm = ComponentOf<ConfirmManager>(dialog);
    if (!confirm) {
        Debug::LogError("CityManager.ExeEvent: no confirmation dialog");
        return;
    }
    dialog->SetActive(true);
    ConfirmManager::Context context;
    context.ev = &ev;
    confirm->Open(ECONFIRM::EVENT, context);
}

// Runs an event at once, without testing ExeFLG: ExeEvent does that test, while ForceEV and
// LoadDungeonEV get through even during another run. LOADDUNGEON is handed on to the handler, and
// RunCutScene is the one that reads it.
void CityManager::Exe(const EV::Event& event, bool LOADDUNGEON) {
    const EV::Event ev = event;  // the caller's record may go with a rebuild of the map
    if (Event_EXE_EFFECT) Destroy(Event_EXE_EFFECT);
    Event_EXE_EFFECT = {};
    if (Ref<IconSelectManager> marker = ComponentOf<IconSelectManager>(SelectFX); marker && marker->UiLINE)
        marker->UiLINE->SetActive(false);
    Ref<::MainManager> menu = Menu(MainManager);
    if (menu) menu->LockButton(false);
    ExeFLG = true;
    if (SoulData* record = Record().get()) record->CURRENT_EVENTID = ev.EVENTID;

    const EventRun run = RunOfEvent(ev.TYPE);
    // Two timers start from the same moment: this one blocks the town canvas, the next ends the
    // run. With lockSeconds 0.5 and endSeconds 1, the canvas answers again half a second before
    // ExeFLG falls; with lockSeconds 0 it isn't blocked at all.
    if (run.lockSeconds > 0) StartCoroutine(WaitEvent(run.lockSeconds));
    // Started for types with no handler too, since otherwise ExeFLG would stay set and ExeEvent
    // would refuse later events.
    StartCoroutine(WaitExe(run.endSeconds));
    using Handler = void (CityManager::*)(const EV::Event&, bool);
    // Indexed by the number of the EventAction, so the rows must follow that enum's order and a
    // new action needs its row at the same place. A nullptr row means no handler is called.
    static const Handler kHandlers[] = {
        nullptr,                          // Nothing
        &CityManager::RunTreasure,        // Treasure
        &CityManager::RunBattle,          // Battle
        &CityManager::RunMove,            // Move
        &CityManager::RunShop,            // Shop
        &CityManager::RunCutScene,        // CutScene
        &CityManager::RunForcedCutScene,  // ForcedCutScene
        nullptr,                          // Unrunnable
    };
    if (run.action == EventAction::Unrunnable)
        Debug::LogWarning("CityManager.Exe: event " + std::to_string(ev.EVENTID) + " of type " +
                          std::string(EnumName(ev.TYPE)) + " has nothing to run in the town");
    if (Handler h = kHandlers[static_cast<int>(run.action)]) (this->*h)(ev, LOADDUNGEON);
    PrevEventID = ev.EVENTID;
}

// A treasure taken before loses only its items: the sound, the effect, the time cost and the
// GET_ITEM follow-up still run. Without a save record no items are given either.
void CityManager::RunTreasure(const EV::Event& ev, bool) {
    SoulData* record = Record().get();
    Ref<::ItemManager> factory = LongLived::Factory(ItemManager);
    // A one-time treasure gives its items once per play-through, even after its map is built again.
    if (record && TakeTreasure(ev, record->TREASURE_EVENTIDs)) {
        for (const ITEM::ItemMonoRef& item : ev.ITEMs)
            if (item && factory) factory->MakeItem(item->item);
    } else {
        Debug::Log("CityManager: treasure " + std::to_string(ev.EVENTID) + " was taken already");
    }
    PlayOnTown(SE_ITEM_N);
    Event_EXE_EFFECT = Instantiate(Event_Item_get, cityTile ? cityTile->transform() : nullptr);
    if (Event_EXE_EFFECT) {
        // The position is relative to the town tile, the effect's parent, not to the screen.
        Event_EXE_EFFECT->transform()->localPosition = {ev.POS.x, ev.POS.y, 0};
        if (Ref<ParticleSystem> fx = Event_EXE_EFFECT->GetComponent<ParticleSystem>()) fx->Play();
    }
    StartCoroutine(UpdateTimeC(ev.TIMECOST_H, ev.TIMECOST_M, 0.1f, 5, false));
    UpdateInfo();
    StartCoroutine(GET_ITEM(ev));
}

void CityManager::RunBattle(const EV::Event& ev, bool) {
    PlayOnTown(SE_ENEMY_N);
    // The enemy group is set before Encounter starts, which makes the director 0.5 s later (0.3 +
    // 0.2), so the group is in place by then. The object is searched by name when the field is
    // empty.
    if (Ref<::CharaManager> chara =
            ComponentOf<::CharaManager>(CharaManager ? CharaManager : GameObject::Find("CharaManager")))
        chara->SetEnemyGroup(ev.ENMEYGROUPs);
    StartCoroutine(UpdateTimeC(ev.TIMECOST_H, ev.TIMECOST_M, 0.1f, 5, false));
    StartCoroutine(Encounter());
}

void CityManager::RunMove(const EV::Event& ev, bool) { StartCoroutine(GO_MOVE(ev)); }

void CityManager::RunShop(const EV::Event& ev, bool) {
    if (Ref<::MainManager> menu = Menu(MainManager)) menu->ShowShop(ev);
}

// The cut id and the menu's CutSceneFLG are set at once, while CutScene makes the director only
// after 0.7 s (0.2 + 0.5).
void CityManager::RunCutScene(const EV::Event& ev, bool loaddungeon) {
    Ref<::MainManager> menu = Menu(MainManager);
    Ref<::GameManager> gm = LongLived::Shell(GameManager);
    SoulData* record = Record().get();
    if (menu && menu->UiMISSION_BUTTON) menu->UiMISSION_BUTTON->SetActive(false);
    if (!(record && record->DUNGEON_FLG) && !(gm && gm->ENDINGFLG)) PlayOnTown(SE_ENEMY_N);
    if (menu) menu->CutSceneFLG = true;
    if (record) record->eCUTID = ev.ECUTID;
    // A saved dungeon reopened through its event costs no time: the scene's dungeon step puts the party back.
    if (!loaddungeon) StartCoroutine(UpdateTimeC(ev.TIMECOST_H, ev.TIMECOST_M, 0.1f, 5, false));
    StartCoroutine(CutScene(false, ev.EVENTID));
}

// Differs from RunCutScene in three ways: no sound, a time cost even on a dungeon resume, and the
// short path of CutScene, with the director up after 0.1 s and no fade.
void CityManager::RunForcedCutScene(const EV::Event& ev, bool) {
    Ref<::MainManager> menu = Menu(MainManager);
    if (menu && menu->UiMISSION_BUTTON) menu->UiMISSION_BUTTON->SetActive(false);
    if (menu) menu->CutSceneFLG = true;
    if (SoulData* record = Record().get()) record->eCUTID = ev.ECUTID;
    StartCoroutine(UpdateTimeC(ev.TIMECOST_H, ev.TIMECOST_M, 0.1f, 5, false));
    StartCoroutine(CutScene(true, ev.EVENTID));
}

void CityManager::PlayOnTown(const AudioClipPtr& clip) {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && clip) audioSource->PlayOneShot(clip, gm ? gm->GetVolume(1) : 1.0f);
}

Routine CityManager::WaitEvent(float wait) {
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(CityCanvas)) group->interactable = false;
    co_await Wait(wait);
    // Looked up again, not kept from before the wait, since the canvas may have been destroyed or
    // replaced meanwhile.
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(CityCanvas)) group->interactable = true;
}

// Ends the run that Exe opened: the flag and the menu buttons both have to come back, or ExeEvent
// goes on refusing and the menu stays locked.
Routine CityManager::WaitExe(float wait) {
    co_await Wait(wait);
    ExeFLG = false;
    if (Ref<::MainManager> menu = Menu(MainManager)) menu->LockButton(true);
}

Routine CityManager::WaitExeNoB(float wait) {
    co_await Wait(wait);
    ExeFLG = false;
}

// The event is taken by value because the copy in Exe is gone once Exe returns, before the first
// wait ends.
Routine CityManager::GET_ITEM(EV::Event ev) {
    co_await Wait(0.5f);
    for (EV::Event& e : Events) {
        if (e.EVENTID != ev.EVENTID) continue;
        // Counted on the town's own entry in Events, not on the copy, which dies with this
        // coroutine.
        ++e.CLEAR_COUNT;
        if (e.INTERVAL != EV::EVENTINTERVAL::ONETIME) continue;
        // The selection steps on before the icon goes; the only icon leaves it on the taken event.
        const int at = IconIndexOf(e.EVENTID);
        if (at < 0) continue;
        if (EventIconPrefabs.size() > 1) SetNextEvent(e);
        // Removes each icon carrying the id: with icons for events 4, 7 and 7 and event 7 taken,
        // both 7s go and 4 stays. erase returns the next position, so the iterator is stepped by
        // hand only when nothing was removed.
        for (auto it = EventIconPrefabs.begin(); it != EventIconPrefabs.end();) {
            Ref<EventIconManager> icon = ComponentOf<EventIconManager>(*it);
            if (icon && icon->EVdata.EVENTID == e.EVENTID) {
                // The marker stays alive under the map while its icon goes.
                if (SelectFX && SelectFX->transform()->parent() == (*it)->transform())
                    SelectFX->transform()->SetParent(MAP ? MAP->transform() : nullptr, true);
                Destroy(*it);
                it = EventIconPrefabs.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Timeline: the panel is full at 0.5 s, when the address changes; the time cost and MakeEvent
// follow at 0.6 s, the panel starts to clear at 1.1 s and the log line comes at 1.3 s. The switch
// thus stays behind the panel.
Routine CityManager::GO_MOVE(EV::Event ev) {
    StartCoroutine(StartFade(EFADETYPE::EVENTIN, false, false, 0.2f, false));
    if (Ref<::MainManager> menu = Menu(MainManager); menu && menu->UiFADE) {
        menu->UiFADE->transform()->localPosition = {0, 0, 0};
        FadePanel(menu->UiFADE, 1, 0.5f);
    }
    StartCoroutine(PlayStepSE());
    co_await Wait(0.5f);
    if (SoulData* record = Record().get()) {
        PrevAdress = record->aDRESS;
        record->aDRESS = ev.TOADRESS;
    }
    co_await Wait(0.1f);
    UpdateTime(ev.TIMECOST_H, ev.TIMECOST_M, 0.1f, 5, false);
    MakeEvent(false);
    co_await Wait(0.5f);
    if (Ref<::MainManager> menu = Menu(MainManager); menu && menu->UiFADE) FadePanel(menu->UiFADE, 0, 0.2f);
    co_await Wait(0.2f);
    AddLog(MapName + "へいどうした。", false);
}

// Runs beside the 0.5 s fade of GO_MOVE, so the step sounds halfway through it.
Routine CityManager::PlayStepSE() {
    co_await Wait(0.25f);
    if (audioSource) audioSource->volume = 1;
    PlayOnTown(SE_GO_MOVE);
}

// Keeps one director at a time in BPrefab; Encounter and both paths of CutScene come through here.
void CityManager::MakeDirector() {
    if (BPrefab) {
        Debug::LogWarning("CityManager: an event's director is still up; the new one replaces it");
        Destroy(BPrefab);
    }
    BPrefab = MakeBattleManager(canvas_b ? canvas_b->transform() : nullptr);
}

Routine CityManager::Encounter() {
    co_await Wait(0.3f);
    StartCoroutine(StartFade(EFADETYPE::BATTLEIN, false, false, 0.2f, false));
    if (Ref<::MainManager> menu = Menu(MainManager)) menu->BattleHide();
    StartCoroutine(LeftAway(0, false));
    co_await Wait(0.2f);
    MakeDirector();
    if (Ref<BcManager> bc = ComponentOf<BcManager>(BPrefab)) bc->ChangeBG(BGBs, BGFs, EnvColor, false);
}

Routine CityManager::CutScene(bool force, int eventid) {
    // Remembers the event once: adding 7 to {3, 7} changes nothing, adding 9 gives {3, 7, 9}, and
    // id 0 is left out.
    if (SoulData* record = Record().get(); record && eventid != 0)
        if (std::ranges::find(record->SHOWMAPEVENTSs, eventid) == record->SHOWMAPEVENTSs.end())
            record->SHOWMAPEVENTSs.push_back(eventid);
    if (force) {
        if (Ref<::MainManager> menu = Menu(MainManager)) menu->BattleHide();
        StartCoroutine(LeftAway(0, false));
        co_await Wait(0.1f);
        MakeDirector();
        co_return;
    }
    co_await Wait(0.2f);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (!(gm && gm->ENDINGFLG)) StartCoroutine(StartFade(EFADETYPE::EVENTIN, false, false, 0.2f, false));
    if (Ref<::MainManager> menu = Menu(MainManager); menu && menu->UiFADE) FadePanel(menu->UiFADE, 1, 0.5f);
    co_await Wait(0.5f);
    // The panel is at full alpha now, so the menu changes behind it. No wait comes before
    // MakeDirector, so the director is already up when the panel starts to clear.
    if (Ref<::MainManager> menu = Menu(MainManager)) {
        menu->BattleHide();
        if (menu->UiFADE) FadePanel(menu->UiFADE, 0, 0.2f);
    }
    StartCoroutine(LeftAway(0, false));
    MakeDirector();
}

// Looks only at maps whose address is the current one and runs each of their events with this
// force mark; several matches start one after another, without waiting for the earlier one to
// finish.
void CityManager::ForceEV(EV::EFORCEEVENT ef) {
    Debug::Log("CityManager.ForceEV(" + std::string(EnumName(ef)) + ")");
    SoulData* record = Record().get();
    if (!record) return;
    for (const Ref<GameObject>& m : MAPs) {
        Ref<MapManager> map = ComponentOf<MapManager>(m);
        if (!map || map->aDRESS != record->aDRESS) continue;
        const std::vector<EV::Event> events = map->Events;  // a run may rebuild the map
        for (const EV::Event& e : events)
            if (e.FORCEEVENT == ef) Exe(e, false);
    }
}

// Finds the event by id on the current map; with loaddungeon set, a cut scene runs without its
// time cost. An id that isn't there does nothing beyond the log line.
void CityManager::LoadDungeonEV(int evid, bool loaddungeon) {
    Debug::Log("CityManager.LoadDungeonEV(" + std::to_string(evid) + (loaddungeon ? ", resumed)" : ")"));
    SoulData* record = Record().get();
    if (!record) return;
    for (const Ref<GameObject>& m : MAPs) {
        Ref<MapManager> map = ComponentOf<MapManager>(m);
        if (!map || map->aDRESS != record->aDRESS) continue;
        const std::vector<EV::Event> events = map->Events;
        for (const EV::Event& e : events)
            if (e.EVENTID == evid) Exe(e, loaddungeon);
    }
}
