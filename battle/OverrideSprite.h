#pragma once
// A character's skin: every actor shares one set of sprite-sheet animations and draws them with its own
// texture through the renderer's property block (the shared material and clips are never changed). The
// skin of the character itself (`root`) is also handed to its after-image trail, whose copies then wear it.
#include <memory>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;
class Texture;

class OverrideSprite : public Behaviour {
public:
    static constexpr const char* kTextureProperty = "_MainTex";

    Ref<SpriteRenderer> sr;
    MaterialPropertyBlock block;
    std::shared_ptr<Texture> texture, overrideTexture;
    bool root = true;

    OverrideSprite() = default;
    explicit OverrideSprite(std::shared_ptr<Texture> t) : overrideTexture(std::move(t)) {}

    void Init();
    void Awake() override;
    void set();
    void LateUpdate() override;

    // The step added to each after-image the trail emits: one disabled-then-enabled skin on the copy.
    static void SkinCopy(GameObject& copy, const std::shared_ptr<Texture>& skin);
};
