#include "dialogs/SaveSlotManager.h"

#include "engine/core/Debug.h"

void SaveSlotManager::TouchClose() { Debug::Log("SaveSlotManager.TouchClose: no slot screen yet"); }
