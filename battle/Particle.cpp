/*
 * Links nearby particles with lines each frame, reusing pooled renderers and adding more only when
 * the links outnumber them.
 */
#include "battle/Particle.h"

#include "battle/rules/ParticleLinks.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/LineRenderer.h"

namespace FX {

void Particle::Awake() { particleSystem = GetComponent<ParticleSystem>(); }

void Particle::LastUpdate() {
    if (!particleSystem) return;
    std::vector<Vector3> at;
    for (const auto& p : particleSystem->particles()) at.push_back(p.position);
    size_t used = 0;
    for (auto [i, j] : ParticleLinks(at, maxDistance)) {
        if (used == lineRenderers.size()) {
            Ref<GameObject> line = Instantiate(lineRendererTemplate, transform());
            Ref<LineRenderer> lr = ComponentOf<LineRenderer>(line);
            // Without a LineRenderer in the template the pool cannot grow, so the frame's
            // remaining links are dropped.
            if (!lr) return;
            lineRenderers.push_back(lr);
        }
        Ref<LineRenderer> lr = lineRenderers[used++];
        if (!lr) continue;
        lr->SetEnabled(true);
        lr->SetPositions({at[i], at[j]});
    }
    // Lines left from a busier frame are hidden, not destroyed: with five in the pool and three
    // links, indexes 3 and 4 are switched off.
    for (size_t k = used; k < lineRenderers.size(); ++k)
        if (lineRenderers[k]) lineRenderers[k]->SetEnabled(false);
}

}  // namespace FX
