#pragma once
// The hit counter of one action: hits, total damage and the damage rate, shown by the director after each
// hit; it slides out by itself 0.8 s later, or goes at once (Fade) when the next counter replaces it.
#include "engine/scene/Behaviour.h"

class HitManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "HitCounter";

    Ref<GameObject> Total, Hit, Dmg, Math, Link;  // each with a text and a canvas group
    Ref<GameObject> GameManager;

    void Awake() override;
    void ShowHit(int hit, int dmg, bool last, float math, bool link);
    void Fade();
    Routine HideHit();
    Routine SelfDestruct();
};

Ref<GameObject> MakeHitCounter();
