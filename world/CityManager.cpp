#include "world/CityManager.h"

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

Ref<GameObject> MakeCityManager() {
    Ref<GameObject> object = GameObject::Create("CityManager");
    object->AddComponent<CityManager>();
    return object;
}
