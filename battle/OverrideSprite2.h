#pragma once
// The same skin as OverrideSprite without the after-image link; writing overrideTexture applies it at once.
#include <memory>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;
class Texture;

class OverrideSprite2 : public Behaviour {
public:
    Ref<SpriteRenderer> sr;
    MaterialPropertyBlock block;
    std::shared_ptr<Texture> texture;

    const std::shared_ptr<Texture>& overrideTexture() const { return texture; }
    void SetOverrideTexture(std::shared_ptr<Texture> t);

    void Init();
    void Awake() override;
    void LateUpdate() override;
};
