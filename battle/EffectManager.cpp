/*
 * Mirrors an effect by negating its values in place, so EnemyInit must run once per effect: a
 * second run would turn rotations and x positions back while flip.x stays 1.
 */
#include "battle/EffectManager.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace {
Ref<ParticleSystem> Ps(const Ref<GameObject>& g) { return ComponentOf<ParticleSystem>(g); }
}  // namespace

void EffectManager::EnemyInit() {
    for (const auto& g : Normals)
        if (auto ps = Ps(g)) ps->main.startRotation = -ps->main.startRotation;
    for (const auto& g : Shapes)
        if (auto ps = Ps(g)) ps->shape.rotation.y = -ps->shape.rotation.y;
    for (const auto& g : Textures) {
        if (!g) continue;
        g->transform()->localPosition.x = -g->transform()->localPosition.x;
        if (auto ps = Ps(g)) ps->renderer.flip.x = 1;
    }
}
