#include "menu/MainManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "shell/SoulData.h"

void MainManager::CloseMission() { Debug::Log("MainManager.CloseMission: no main menu yet"); }

void MainManager::CloseStorage() { Debug::Log("MainManager.CloseStorage: no main menu yet"); }

float MainManager::GetSyncRate(std::int64_t UID, int ID) {
    Debug::Log("MainManager.GetSyncRate(" + std::to_string(UID) + ", " + std::to_string(ID) +
               "): the sync rates are not built yet");
    return 0;
}

void MainManager::ChangeReserve(int ID) {
    Debug::Log("MainManager.ChangeReserve(" + std::to_string(ID) + "): the reserve swap is not built yet");
}

Routine MainManager::ForceFade(float fadein, float wait) {
    Debug::Log("MainManager.ForceFade(" + std::to_string(fadein) + ", " + std::to_string(wait) +
               "): no fade panel yet");
    co_return;
}

void MainManager::StartMain() { Debug::Log("MainManager.StartMain: no main menu yet"); }

Routine MainManager::GoTitle() {
    Debug::Log("MainManager.GoTitle: no main menu yet");
    co_return;
}

bool MainManager::IsCLEARCUT(CUT::ECUTID cUTID) {
    Ref<GameObject> holder = GameObject::Find("ItemManager");
    Ref<SoulData> record = holder ? holder->GetComponent<SoulData>() : Ref<SoulData>();
    if (!record) {
        Debug::LogError("MainManager.IsCLEARCUT: no save record on \"ItemManager\"");
        return false;
    }
    return std::ranges::find(record->CLEAREVENTs, cUTID) != record->CLEAREVENTs.end();
}

void MainManager::SwitchMissionLamp(bool flg) {
    Debug::Log(std::string("MainManager.SwitchMissionLamp(") + (flg ? "true" : "false") + "): no mission lamp yet");
}

void MainManager::UpdateStatus(std::shared_ptr<CData>) { Debug::Log("MainManager.UpdateStatus: no party cards yet"); }

void MainManager::UpdateStatusU() { Debug::Log("MainManager.UpdateStatusU: no vessel card yet"); }

void MainManager::MainShow(bool, bool, bool) { Debug::Log("MainManager.MainShow: no main menu yet"); }

Ref<GameObject> MakeMainManager() {
    Ref<GameObject> object = GameObject::Create("MainManager");
    object->AddComponent<MainManager>();
    return object;
}
