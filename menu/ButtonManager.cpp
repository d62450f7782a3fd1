#include "menu/ButtonManager.h"

#include "engine/core/Debug.h"

void ButtonManager::TouchEquip_Story() { Debug::Log("ButtonManager.TouchEquip_Story: no equipment screen yet"); }
