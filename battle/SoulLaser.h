#pragma once
// A particle effect aimed at a target. Every frame it copies its live particles into its buffer; the engine's
// particle system takes no particles back, so the effect flies as authored rather than steered.
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

class SoulLaser : public Behaviour {
public:
    Ref<ParticleSystem> ps;
    std::vector<Particle> m_Particles;
    Ref<Transform> target;
    float _speed = 6;
    float _rotSpeed = 180;

    void Awake() override;
    void LateUpdate() override;
};
