#pragma once
// An authoring-only holder of animation pieces: it switches its own object off as soon as it exists.
#include "engine/scene/Behaviour.h"

class AnimationMakerManager : public Behaviour {
public:
    void Awake() override { gameObject()->SetActive(false); }
};
