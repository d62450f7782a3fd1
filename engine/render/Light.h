#pragma once
// A light on the stage, drawn as an additive glow of its colour around its position: brighter with
// intensity, wider with range. A spot light's glow is narrowed by its angle; an area or directional light
// washes the whole view faintly.
#include "engine/core/Color.h"
#include "engine/render/LightType.h"
#include "engine/scene/Behaviour.h"

struct UiDrawContext;

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightRenderMode renderMode = LightRenderMode::Auto;
    int sortingOrder = 0;  // where the glow draws among the sprites

    void Emit(UiDrawContext& ctx, Vector2 viewSize);
};
