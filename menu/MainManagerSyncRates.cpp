#include <string>

#include "engine/core/Debug.h"
#include "menu/MainManager.h"

float MainManager::GetSyncRate(std::int64_t UID, int ID) {
    Debug::Log("MainManager.GetSyncRate(" + std::to_string(UID) + ", " + std::to_string(ID) +
               "): the sync rates are not built yet");
    return 0;
}
