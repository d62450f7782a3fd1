/*
 * Slides a backdrop's texture by computing its offset anew from game time each frame, so no
 * rounding error builds up.
 */
#include "world/Background.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

Vector2 Background::OffsetAt(double t) const {
    // At speed 0.1 and t = 25 this is 2.5, so r becomes 0.5.
    double x = t * speed;
    float r = static_cast<float>(x - std::floor(x));
    if (r >= 1.0f) r = 0.0f;  // a value just below a whole number rounds up in float
    return deirection ? Vector2(-r * xadd, -r * yadd) : Vector2(r * xadd, r * yadd);
}

void Background::Update() {
    Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->material) return;
    renderer->material->mainTextureOffset = OffsetAt(Time::timeAsDouble());
}

Ref<GameObject> MakeBackground(std::string name) {
    Ref<GameObject> object = GameObject::Create(std::move(name));
    object->AddComponent<Background>();
    return object;
}
