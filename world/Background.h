#pragma once
// Scrolls the texture of a backdrop: each frame the main texture offset of the renderer's shared material
// follows game time, wrapping every 1 / speed seconds.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class SpriteRenderer;

class Background : public Behaviour {
public:
    float speed = 0.1f;
    bool deirection = true;  // true scrolls toward negative offsets
    float xadd = 1.0f;
    float yadd = 1.0f;

    void Update() override;

    // The offset at game time t.
    Vector2 OffsetAt(double t) const;
};

// A scrolling backdrop object named `name`.
Ref<GameObject> MakeBackground(std::string name);
