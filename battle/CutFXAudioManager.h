#pragma once
// A cut-scene effect's sound source: half the player's effect volume.
#include "engine/scene/Behaviour.h"

class CutFXAudioManager : public Behaviour {
public:
    void Awake() override;
};
