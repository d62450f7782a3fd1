#pragma once
// The orthographic camera: it shows the canvas reference rectangle around its position (the stage scrolls
// and shakes with it; screen canvases stay put), over its background colour.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

class Camera : public Behaviour {
public:
    bool orthographic = true;
    Color backgroundColor = Color(0.08f, 0.08f, 0.1f, 1);
    // The view's size in units when no canvas scaler sets it.
    Vector2 viewSize{1100, 2000};

    // The first enabled camera on an active object tagged "MainCamera" (else any enabled camera); null
    // when there is none.
    static Camera* main();
};
