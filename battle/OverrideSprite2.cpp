/*
 * Keeps one texture in a property block that LateUpdate writes to the sprite renderer.
 */
#include "battle/OverrideSprite2.h"

#include "battle/OverrideSprite.h"
#include "engine/render/SpriteRenderer.h"

void OverrideSprite2::Init() {
    block = MaterialPropertyBlock();
    sr = GetComponent<SpriteRenderer>();
    if (sr) sr->GetPropertyBlock(block);
}

void OverrideSprite2::Awake() {
    // Init replaces the block, so it has to run before the texture is put in.
    Init();
    SetOverrideTexture(texture);
}

// Changes only the block; the renderer gets it at the next LateUpdate.
void OverrideSprite2::SetOverrideTexture(std::shared_ptr<Texture> t) {
    texture = std::move(t);
    block.SetTexture(OverrideSprite::kTextureProperty, texture);
}

void OverrideSprite2::LateUpdate() {
    if (sr) sr->SetPropertyBlock(block);
}
