#include "world/CityManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "menu/MainManager.h"
#include "shell/FadeManager.h"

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
