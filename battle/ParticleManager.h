#pragma once
// A particle effect coloured by a stat: one material per stat, put on its renderer as particle and trail.
#include <string>

#include "engine/scene/Behaviour.h"

class ParticleManager : public Behaviour {
public:
    enum class EPCOLOR { EATK = 0, EDEF = 1, EPSY = 2, ETEC = 3, ESPD = 4 };
    std::string MaterialATK, MaterialDEF, MaterialPSY, MaterialTEC, MaterialSPD;

    // Any other value takes MaterialATK.
    const std::string& MaterialFor(EPCOLOR EC) const;
    void SetColor(EPCOLOR EC);
};
