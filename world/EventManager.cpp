#include "world/EventManager.h"

#include "battle/BattleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "menu/ButtonEffectManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"

namespace {
template <class T>
Ref<T> On(const Ref<GameObject>& object) {
    return ComponentOf<T>(object);
}
}  // namespace

void EventManager::Awake() {
    GameManager = GameObject::Find("GameManager");
    CityManager = GameObject::Find("CityManager");
    MainManager = GameObject::Find("MainManager");
}

void EventManager::SetData(const EV::Event& ev, Ref<GameObject> icon) {
    SELECTEVENT = icon;
    EVdata = ev;
    SetData();
    EventID = ev.EVENTID;
    Ref<::GameManager> gm = On<::GameManager>(GameManager ? GameManager : GameObject::Find("GameManager"));
    const std::string name = gm ? gm->ConvT_EVENT(ev.NAME) : ev.NAME;
    if (Name) Name->text = name;
    if (Category) Category->text = name;
}

void EventManager::SetData() {
    if (Name) Name->text.clear();
    if (Category) Category->text.clear();
}

void EventManager::TouchEvent() {
    if (Ref<EventIconManager> icon = On<EventIconManager>(SELECTEVENT)) icon->READY_FLG = false;
    Ref<::CityManager> city = On<::CityManager>(CityManager ? CityManager : GameObject::Find("CityManager"));
    if (city && EVdata) city->ExeEvent(*EVdata);
}

void EventManager::PlayStep() {
    Ref<::GameManager> gm = On<::GameManager>(GameManager);
    if (audioSource && NPSE) audioSource->PlayOneShot(NPSE, gm ? gm->GetVolume(1) : 1.0f);
}

void EventManager::TouchNext() {
    ReadyFlg = false;
    Ref<::CityManager> city = On<::CityManager>(CityManager);
    if (city && EVdata) city->SetNextEvent(*EVdata);
    PlayStep();
}

void EventManager::TouchPrev() {
    ReadyFlg = false;
    Ref<::CityManager> city = On<::CityManager>(CityManager);
    if (city && EVdata) city->SetPrevEvent(*EVdata);
    PlayStep();
}

void EventManager::TouchSelect() {
    Ref<::MainManager> menu = On<::MainManager>(MainManager);
    Ref<::GameManager> gm = On<::GameManager>(GameManager);
    if (!menu) return;
    switch (menu->STATE) {
        case MENU::ESTATE::BATTLE: {
            Ref<::CityManager> city = On<::CityManager>(CityManager);
            Ref<GameObject> director = GameObject::Find(BattleManager::kObjectName);
            if (city && city->BPrefab)
                if (Ref<BattleManager> bm = On<BattleManager>(director)) bm->TouchAction(false, false);
            break;
        }
        case MENU::ESTATE::STORY:
            if (Ref<ButtonEffectManager> fx = On<ButtonEffectManager>(menu->BACTION)) fx->Touch();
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
