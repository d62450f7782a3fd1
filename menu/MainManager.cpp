#include "menu/MainManager.h"

#include "engine/core/Debug.h"

void MainManager::CloseMission() { Debug::Log("MainManager.CloseMission: no main menu yet"); }

void MainManager::CloseStorage() { Debug::Log("MainManager.CloseStorage: no main menu yet"); }
