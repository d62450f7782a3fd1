/*
 * Keeps the town's selected event and acts on it. SetData stores a copy of the event with its icon
 * and fills the labels; TouchEvent, TouchNext and TouchPrev then pass that copy to the
 * CityManager, which does the running or stepping. Before the first SetData there is no event, and
 * those calls reach no city method. TouchSelect is separate: it depends on the menu's STATE, not
 * on the event.
 */
#include "world/EventManager.h"

#include "battle/BattleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "menu/ButtonEffectManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"

void EventManager::Awake() {
    GameManager = GameObject::Find("GameManager");
    CityManager = GameObject::Find(::CityManager::kObjectName);
    MainManager = GameObject::Find("MainManager");
}

void EventManager::SetData(const EV::Event& ev, Ref<GameObject> icon) {
    SELECTEVENT = icon;
    EVdata = ev;
    SetData();
    EventID = ev.EVENTID;
    // Without the shell the name is shown unconverted.
    Ref<::GameManager> gm = LongLived::Shell(GameManager);
    const std::string name = gm ? gm->ConvT_EVENT(ev.NAME) : ev.NAME;
    if (Name) Name->text = name;
    if (Category) Category->text = name;
}

// Empties the labels only; EVdata, EventID and SELECTEVENT keep their values.
void EventManager::SetData() {
    if (Name) Name->text.clear();
    if (Category) Category->text.clear();
}

// Disarms the icon before running the event, so its next tap counts as a first tap again and does
// not run the event twice.
void EventManager::TouchEvent() {
    if (Ref<EventIconManager> icon = ComponentOf<EventIconManager>(SELECTEVENT)) icon->READY_FLG = false;
    Ref<::CityManager> city = LongLived::Town(CityManager);
    if (city && EVdata) city->ExeEvent(*EVdata);
}

// Falls back to full volume when there is no GameManager.
void EventManager::PlayStep() {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && NPSE) audioSource->PlayOneShot(NPSE, gm ? gm->GetVolume(1) : 1.0f);
}

// The step starts from the panel's event. The sound plays even when there is no event to step
// from.
void EventManager::TouchNext() {
    ReadyFlg = false;
    Ref<::CityManager> city = ComponentOf<::CityManager>(CityManager);
    if (city && EVdata) city->SetNextEvent(*EVdata);
    PlayStep();
}

void EventManager::TouchPrev() {
    ReadyFlg = false;
    Ref<::CityManager> city = ComponentOf<::CityManager>(CityManager);
    if (city && EVdata) city->SetPrevEvent(*EVdata);
    PlayStep();
}

void EventManager::TouchSelect() {
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (!menu) return;
    switch (menu->STATE) {
        case MENU::ESTATE::BATTLE: {
            Ref<::CityManager> city = ComponentOf<::CityManager>(CityManager);
            // The commit is sent only while the city holds a battle object.
            if (city && city->BPrefab)
                if (Ref<BattleManager> bm = LongLived::Director()) bm->TouchAction(false, false);
            break;
        }
        case MENU::ESTATE::STORY:
            // Only the story state animates the button; it then falls through to share the save
            // steps with the dungeon.
            if (Ref<ButtonEffectManager> fx = ComponentOf<ButtonEffectManager>(menu->BACTION)) fx->Touch();
            [[fallthrough]];
        case MENU::ESTATE::DUNGEON:
            if (menu->UiMISSION_BUTTON) menu->UiMISSION_BUTTON->SetActive(false);
            if (gm) {
                gm->OpenSAVESLOT(true, false);
                gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
            }
            break;
        default:
            break;
    }
}
