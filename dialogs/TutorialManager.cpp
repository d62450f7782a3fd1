#include "dialogs/TutorialManager.h"

#include "engine/core/Debug.h"

void TutorialManager::Open() { Debug::Log("TutorialManager.Open: the reference tab is not built yet"); }

void TutorialManager::OpenMission() { Debug::Log("TutorialManager.OpenMission: the mission tab is not built yet"); }

void TutorialManager::OpenLibrary() { Debug::Log("TutorialManager.OpenLibrary: the library tab is not built yet"); }

void TutorialManager::OpenDictionary() {
    Debug::Log("TutorialManager.OpenDictionary: the dictionary tab is not built yet");
}

void TutorialManager::Close() { CHEKC_FLG = false; }
