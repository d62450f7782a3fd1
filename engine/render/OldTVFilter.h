#pragma once
// The old-TV screen filter on the camera's object: scan lines, a dark vignette and a faint flicker while
// enabled. Headless keeps only the switch.
#include "engine/scene/Behaviour.h"

class OldTVFilter : public Behaviour {
public:
    float strength = 1;  // 0..1
};
