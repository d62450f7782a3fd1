#pragma once
// Lines between a particle effect's nearby particles, drawn from a pool of line renderers after every frame.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

class LineRenderer;
class ParticleSystem;

// In a namespace of its own: the engine's particle record takes the bare name.
namespace FX {
class Particle : public Behaviour {
public:
    float maxDistance = 1;
    Ref<ParticleSystem> particleSystem;
    Template lineRendererTemplate;
    std::vector<Ref<LineRenderer>> lineRenderers;

    void Awake() override;
    void LateUpdate() override { LastUpdate(); }
    void LastUpdate();
};
}  // namespace FX
