#pragma once
// Rain drawn across the whole stage: thin slanted streaks that fall from above its top edge past its bottom
// one and start again above. It falls while the rain effect on its object plays (the weather and rain steps
// play and stop that effect) and hides when it stops.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

class ParticleSystem;

class RainCurtain : public Behaviour {
public:
    float heading = -95;  // degrees; -90 falls straight down
    float speed = 1500;   // units per second
    Vector2 area{1300, 2300};

    // Lays out `count` streaks over the area (the same places every time).
    void Build(int count);
    void Update() override;

private:
    std::vector<Ref<GameObject>> streaks_;
    Ref<GameObject> holder_;
};
