#pragma once
// A sprite on the stage at its object's placement: tinted, flipped, sorted by sortingOrder (then by depth z,
// a more negative z in front, then hierarchy). Its size is `size` when set, else the object's rectangle when
// it has one, else the sprite's natural size.
//
// A property block's "_MainTex" draws the sprite's rectangle from another texture of the same layout (a
// character's skin over the shared animation sheet); the material's texture offset scrolls the picture.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaskInteraction.h"
#include "engine/scene/Behaviour.h"

struct UiDrawContext;

class SpriteRenderer : public Behaviour {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    std::shared_ptr<Material> material;  // shared; null draws unlit with no offset
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    Vector2 size;  // zero: see above

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    Vector2 drawSize() const;
    // The texture drawn: the block's "_MainTex", else the material's, else the sprite's.
    const Texture* drawTexture() const;
    // Corners in world units (lower-left, upper-left, upper-right, lower-right), before flips.
    void WorldCorners(Vector2 out[4]) const;

    void Emit(UiDrawContext& ctx);

private:
    MaterialPropertyBlock block_;
};
