#include "menu/ButtonManager.h"

#include "engine/core/Debug.h"
#include "shell/GameManager.h"

void ButtonManager::TouchMainBtn() {
    Ref<GameObject> shell = GameObject::Find(GameManager::kObjectName);
    Ref<GameManager> gm = shell ? shell->GetComponent<GameManager>() : Ref<GameManager>();
    if (!gm) {
        Debug::LogError("ButtonManager.TouchMainBtn: no \"GameManager\"");
        return;
    }
    gm->PlaySE(GameManager::ESE::SELECT, 1, true);
    gm->GoToMain();
}

void ButtonManager::TouchEquip_Story() { Debug::Log("ButtonManager.TouchEquip_Story: no equipment screen yet"); }

Ref<GameObject> MakeButtonManager() {
    Ref<GameObject> object = GameObject::Create("ButtonManager");
    object->AddComponent<ButtonManager>();
    return object;
}
