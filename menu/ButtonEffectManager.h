#pragma once
// The particle effects of a button: a burst on a touch and a loop while the button is focused. A button
// made without them gets small default ones.
#include "engine/scene/Behaviour.h"

class ParticleSystem;

class ButtonEffectManager : public Behaviour {
public:
    Ref<ParticleSystem> FX;
    Ref<ParticleSystem> FOCUS_FX;

    void Awake() override;
    void Touch();
    void FOCUS(bool flg);
};
