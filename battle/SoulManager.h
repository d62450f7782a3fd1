#pragma once
// The vessel's soul sprite: it animates only while the soul is full.
#include "engine/scene/Behaviour.h"

class SoulManager : public Behaviour {
public:
    void Set(int soul);
    void Banish();
};
