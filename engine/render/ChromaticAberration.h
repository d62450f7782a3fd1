#pragma once
// The colour-fringe screen effect on the camera's object: the red and blue parts of the picture drawn apart
// by an amount that grows with intensity (0 is off). The post-processing volume drives it.
#include "engine/scene/Behaviour.h"

class ChromaticAberration : public Behaviour {
public:
    float intensity = 0;  // 0..1
};
