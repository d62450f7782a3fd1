/*
 * SetColor asks MaterialFor for the stat's material and writes that one name to both renderer
 * slots, so particle and trail match. On an object without a ParticleSystem the call does nothing.
 */
#include "battle/ParticleManager.h"

#include "engine/fx/ParticleSystem.h"

const std::string& ParticleManager::MaterialFor(EPCOLOR EC) const {
    switch (EC) {
        case EPCOLOR::EDEF:
            return MaterialDEF;
        case EPCOLOR::EPSY:
            return MaterialPSY;
        case EPCOLOR::ETEC:
            return MaterialTEC;
        case EPCOLOR::ESPD:
            return MaterialSPD;
        default:
            return MaterialATK;
    }
}

void ParticleManager::SetColor(EPCOLOR EC) {
    if (auto ps = GetComponent<ParticleSystem>()) {
        ps->renderer.material = MaterialFor(EC);
        ps->renderer.trailMaterial = MaterialFor(EC);
    }
}
