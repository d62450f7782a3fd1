#pragma once
// Turns a hit effect built for the party side into its mirror image for the enemy side.
#include <vector>

#include "engine/scene/Behaviour.h"

class EffectManager : public Behaviour {
public:
    std::vector<Ref<GameObject>> Normals;   // their start rotation is negated
    std::vector<Ref<GameObject>> Shapes;    // the y of their emission shape's rotation is negated
    std::vector<Ref<GameObject>> Textures;  // mirrored in x and drawn flipped

    void EnemyInit();
};
