/*
 * Awake keeps an assigned particle system or finds its own, and reserves room for maxParticles
 * ahead of the copies. Without a target the buffer isn't refilled.
 */
#include "battle/SoulLaser.h"

#include "engine/scene/GameObject.h"

void SoulLaser::Awake() {
    if (!ps) ps = GetComponent<ParticleSystem>();
    if (ps) m_Particles.reserve(static_cast<size_t>(ps->main.maxParticles));
}

void SoulLaser::LateUpdate() {
    if (ps && target) m_Particles.assign(ps->particles().begin(), ps->particles().end());
}
