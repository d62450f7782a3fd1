#include "world/CityManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "menu/MainManager.h"
#include "shell/FadeManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

Routine CityManager::StartFade(EFADETYPE eFADETYPE, bool blackpanel, bool forceblack, float wait, bool blackandfade) {
    Ref<GameObject> main = GameObject::Find("MainManager");
    Ref<MainManager> menu = main ? main->GetComponent<MainManager>() : Ref<MainManager>();
    Transform* parent = menu && menu->SceneCanvas ? menu->SceneCanvas->transform() : nullptr;
    Ref<GameObject> wipe = Instantiate(FadePrefab, parent);
    if (wipe) {
        wipe->transform()->localPosition = {0, 0, 0};
        if (auto fade = wipe->GetComponent<FadeManager>()) fade->Fade(eFADETYPE, blackpanel, wait, forceblack, blackandfade);
    }
    co_await Wait(0.2f);
}

Color CityManager::GetColor(bool fieldflg, int BGnumber, Color defaultcolor, ETIMECATEGORY forcetimecategory) {
    if (!fieldflg) return defaultcolor;
    ETIMECATEGORY cat = forcetimecategory;
    if (cat == ETIMECATEGORY::NO) {
        Ref<GameObject> holder = GameObject::Find("ItemManager");
        Ref<SoulData> record = holder ? holder->GetComponent<SoulData>() : Ref<SoulData>();
        cat = record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
    }
    Ref<GameObject> shell = GameObject::Find("GameManager");
    Ref<GameManager> gm = shell ? shell->GetComponent<GameManager>() : Ref<GameManager>();
    if (!gm || BGnumber < 1 || BGnumber > 5) return Color::white();
    const GameManager& g = *gm;
    const Color* rows[5][5] = {
        {&g.DAY_COLOR_FRONT, &g.DAY_COLOR_MID, &g.DAY_COLOR_BACK, &g.DAY_COLOR_FAR, &g.DAY_COLOR_SKY},
        {&g.EVNING_COLOR_FRONT, &g.EVNING_COLOR_MID, &g.EVNING_COLOR_BACK, &g.EVNING_COLOR_FAR, &g.EVNING_COLOR_SKY},
        {&g.NIGHT_COLOR_FRONT, &g.NIGHT_COLOR_MID, &g.NIGHT_COLOR_BACK, &g.NIGHT_COLOR_FAR, &g.NIGHT_COLOR_SKY},
        {&g.MIDNIGHT_COLOR_FRONT, &g.MIDNIGHT_COLOR_MID, &g.MIDNIGHT_COLOR_BACK, &g.MIDNIGHT_COLOR_FAR,
         &g.MIDNIGHT_COLOR_SKY},
        {&g.EMORNING_COLOR_FRONT, &g.EMORNING_COLOR_MID, &g.EMORNING_COLOR_BACK, &g.EMORNING_COLOR_FAR,
         &g.EMORNING_COLOR_SKY},
    };
    int c = static_cast<int>(cat);
    if (c < 1 || c > 5) return Color::white();
    return *rows[c - 1][BGnumber - 1];
}

void CityManager::Show(bool makeflg, bool selectseflg, bool directdungeon) {
    Debug::Log(std::string("CityManager.Show is not built yet (") + (makeflg ? "make" : "keep") +
               (selectseflg ? ", select sound" : "") + (directdungeon ? ", straight into the dungeon" : "") + ")");
}

void CityManager::ForceEV(EV::EFORCEEVENT e) {
    Debug::Log("CityManager.ForceEV is not built yet (forced event " + std::to_string(static_cast<int>(e)) + ")");
}

void CityManager::UpdateEnv(int H, float wait) {
    Debug::Log("CityManager.UpdateEnv is not built yet (hour " + std::to_string(H) + ", " + std::to_string(wait) +
               " s)");
}

void CityManager::UpdateTime(int hour, int min, float wait, int defaultmin, bool dungeonflg) {
    (void)wait;
    (void)defaultmin;
    (void)dungeonflg;
    Debug::Log("CityManager.UpdateTime is not built yet (+" + std::to_string(hour) + " h " + std::to_string(min) +
               " min)");
}

void CityManager::LoadDungeonEV(int eventId, bool resume) {
    Debug::Log("CityManager.LoadDungeonEV is not built yet (event " + std::to_string(eventId) +
               (resume ? ", resumed" : "") + ")");
}

void CityManager::ReleaseEvent() { Debug::Log("CityManager.ReleaseEvent is not built yet"); }

void CityManager::LeftAwayD(bool) { Debug::Log("CityManager.LeftAwayD is not built yet"); }

Routine CityManager::LeftAway(float, bool) {
    Debug::Log("CityManager.LeftAway is not built yet");
    co_return;
}

void CityManager::HideLeft() { Debug::Log("CityManager.HideLeft is not built yet"); }

Ref<GameObject> MakeCityManager() {
    Ref<GameObject> object = GameObject::Create("CityManager");
    object->AddComponent<CityManager>();
    return object;
}
