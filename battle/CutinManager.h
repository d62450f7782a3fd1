#pragma once
// The face cut-in of a special move: the panel drops in, the caption and the face slide to their places, the
// effect plays and the panel leaves to the left, 1.2 s in all.
#include <memory>

#include "engine/scene/Behaviour.h"

class ParticleSystem;
class Sprite;

class CutinManager : public Behaviour {
public:
    Ref<GameObject> FACE;    // carries the face's sprite
    Ref<GameObject> SDTEXT;  // the caption
    Ref<ParticleSystem> FX;

    Routine CutIn(std::shared_ptr<Sprite> face);
};
