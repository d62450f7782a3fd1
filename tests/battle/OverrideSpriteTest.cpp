// After-images wearing a character's skin, in a small scene.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "battle/OverrideSprite.h"
#include "engine/render/AfterImageTrail.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/core_fixture.h"

namespace {

using DisplayParts = EngineTest;

// A 4 by 4 surface is enough, since the test compares texture pointers and looks at no pixel.
std::shared_ptr<Texture> Skin(const char* name) {
    return Texture::FromSurface(name, SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
}

TEST_F(DisplayParts, AfterImagesWearTheCharactersSkin) {
    auto actor = GameObject::Create("Actor");
    actor->AddComponent<SpriteRenderer>()->sprite = Sprite::Placeholder("idle_0");
    auto trail = actor->AddComponent<AfterImageTrail>();
    // With no least time or distance between copies, moving 20 a frame for six frames is enough to
    // leave some behind.
    trail->interval = 0;
    trail->minDistance = 0;
    auto skin = actor->AddComponent<OverrideSprite>();
    auto texture = Skin("8A");
    skin->overrideTexture = texture;
    skin->set();
    for (int f = 0; f < 6; ++f) {
        actor->transform()->localPosition.x += 20;
        engine.Step();
    }
    // The loop below would pass without checking anything if no copy had been made.
    ASSERT_GT(trail->copies().size(), 0u);
    for (const auto& copy : trail->copies()) {
        auto skins = copy->GetComponents<OverrideSprite>();
        ASSERT_EQ(skins.size(), 1u);  // exactly one skin however often the copy is reused
        // A copy wears the same texture object as the actor, but its own skin component has root
        // unset.
        EXPECT_FALSE(skins[0]->root);
        EXPECT_EQ(skins[0]->texture, texture);
    }
    // The actor's skin is read back from its renderer's property block, the place where the
    // override puts it.
    MaterialPropertyBlock drawn;
    actor->GetComponent<SpriteRenderer>()->GetPropertyBlock(drawn);
    EXPECT_EQ(drawn.GetTexture(OverrideSprite::kTextureProperty), texture);
}

}  // namespace
