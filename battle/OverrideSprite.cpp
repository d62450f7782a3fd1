/*
 * Keeps a texture in a property block and writes that block to the sprite renderer every
 * LateUpdate. A new skin is put in overrideTexture and takes effect through set, which rebuilds
 * the block and, on a root, renews the trail's hook.
 */
#include "battle/OverrideSprite.h"

#include "engine/render/AfterImageTrail.h"
#include "engine/render/SpriteRenderer.h"

void OverrideSprite::Init() {
    block = MaterialPropertyBlock();
    sr = GetComponent<SpriteRenderer>();
    if (sr) sr->GetPropertyBlock(block);
}

void OverrideSprite::Awake() {
    Init();
    overrideTexture = texture;
}

void OverrideSprite::set() {
    texture = overrideTexture;
    // Starts from the renderer's current block, so its other properties are kept.
    Init();
    block.SetTexture(kTextureProperty, texture);
    if (!root) return;
    if (auto trail = GetComponent<AfterImageTrail>()) {
        // The hook holds its own reference to the texture, so copies wear this skin until set runs
        // again.
        std::shared_ptr<Texture> skin = overrideTexture;
        trail->onEmit = [skin](GameObject& copy) { SkinCopy(copy, skin); };
    }
}

void OverrideSprite::LateUpdate() {
    if (sr) sr->SetPropertyBlock(block);
}

void OverrideSprite::SkinCopy(GameObject& copy, const std::shared_ptr<Texture>& skin) {
    copy.SetActive(true);
    Ref<OverrideSprite> s = copy.GetComponent<OverrideSprite>();
    if (!s) s = copy.AddComponent<OverrideSprite>();
    s->SetEnabled(false);
    // Cleared before set, so a copy never installs a hook of its own.
    s->root = false;
    s->overrideTexture = skin;
    s->set();
    s->SetEnabled(true);
}
