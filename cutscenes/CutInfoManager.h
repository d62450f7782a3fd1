#pragma once
// The cut caption: the place line and the title slide in a second after a cut starts, unless switched off
// for the rest of the event.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class CutInfoManager : public Behaviour {
public:
    static constexpr float kDelay = 1.0f;

    Ref<Text> EP;    // the place line
    Ref<Text> NAME;  // the title line
    bool OFF = false;

    // ep is not used.
    Routine Play(std::string name, int ep, std::string place);
};
