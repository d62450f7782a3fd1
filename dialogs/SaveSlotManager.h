#pragma once
// The save-slot screen. Only its close is declared so far; it logs and does nothing until the screen is built.
#include "engine/scene/Behaviour.h"

class SaveSlotManager : public Behaviour {
public:
    void TouchClose();
};
