#include "menu/ButtonEffectManager.h"

#include "engine/core/Debug.h"

void ButtonEffectManager::Touch() {
    Debug::Log("ButtonEffectManager.Touch: the touch burst of " + gameObject()->name + " is not built yet");
}
