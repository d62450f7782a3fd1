#include "items/ItemStorageManager.h"

#include "engine/core/Debug.h"

void ItemStorageManager::TouchCancelChoiceSB() { Debug::Log("ItemStorageManager.TouchCancelChoiceSB: no storage yet"); }

void ItemStorageManager::TouchCloseBattleStorage() {
    Debug::Log("ItemStorageManager.TouchCloseBattleStorage: no storage yet");
}
