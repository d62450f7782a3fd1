#pragma once
// A screen wipe drawn through a material over the camera's picture. The wipe material is authored; the
// renderer's full-screen passes are the old-TV filter and the aberration, so this only carries its material.
#include <memory>

#include "engine/scene/Behaviour.h"

class Material;

class PostEffect : public Behaviour {
public:
    std::shared_ptr<Material> wipeCircle;
};
