#pragma once
// After-images of a moving sprite: while enabled, every `interval` seconds that the sprite has moved, a
// pooled copy of it (same picture, flip, size, material and skin) is left at its place and fades out over
// `lifetime`, drawn just behind it. onEmit runs on each copy before it is placed (skins hook in there).
// Switching the trail off hides its copies.
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class GameObject;
class SpriteRenderer;

class AfterImageTrail : public Behaviour {
public:
    float interval = 0.04f;
    float lifetime = 0.3f;
    float startAlpha = 0.5f;
    Color tint = Color::white();
    int poolSize = 12;
    float minDistance = 2;  // units moved before the next copy
    std::function<void(GameObject& copy)> onEmit;

    int liveCopies() const;
    // The pooled copies (live or waiting), for hooks and tests.
    std::vector<Ref<GameObject>> copies() const;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Copy {
        Ref<GameObject> go;
        Ref<SpriteRenderer> sr;
        float age = 0;
        bool live = false;
    };
    void Emit(SpriteRenderer& source);
    std::vector<Copy> pool_;
    float sinceEmit_ = 0;
    Vector3 lastPos_;
    bool hasLast_ = false;
};
