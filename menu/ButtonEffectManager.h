#pragma once
// The touch burst of a bottom-bar button. Declared so far; the burst comes with the bottom bar.
#include "engine/scene/Behaviour.h"

class ButtonEffectManager : public Behaviour {
public:
    bool FOCUS = false;  // the button's focus effect runs
    void Touch();
};
