// The characters' display parts in small scenes: skins and their after-images, the blink, drop shadows,
// stat-coloured particles, bonus captions and self-destruction.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "battle/Blinker.h"
#include "battle/records/CData.h"
#include "battle/CSBonus.h"
#include "battle/OverrideSprite.h"
#include "battle/PDamage.h"
#include "battle/ParticleManager.h"
#include "battle/SelfDestruct.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/AfterImageTrail.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core_fixture.h"

namespace {

using DisplayParts = EngineTest;

// Makes a small 4 by 4 texture whose pixels don't matter: the test compares which texture is used,
// not how it looks.
std::shared_ptr<Texture> Skin(const char* name) {
    return Texture::FromSurface(name, SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
}

TEST_F(DisplayParts, AfterImagesWearTheCharactersSkin) {
    auto actor = GameObject::Create("Actor");
    actor->AddComponent<SpriteRenderer>()->sprite = Sprite::Placeholder("idle_0");
    auto trail = actor->AddComponent<AfterImageTrail>();
    // With both limits at zero, neither the time passed nor the distance moved holds a copy back.
    // The loop below shifts the actor by 20 units before each of its six steps, so there is
    // movement to leave images of.
    trail->interval = 0;
    trail->minDistance = 0;
    auto skin = actor->AddComponent<OverrideSprite>();
    auto texture = Skin("8A");
    skin->overrideTexture = texture;
    // Assigning overrideTexture alone is not enough; set() puts it on the renderer, so it has to
    // follow the assignment and come before the first copies.
    skin->set();
    for (int f = 0; f < 6; ++f) {
        actor->transform()->localPosition.x += 20;
        engine.Step();
    }
    ASSERT_GT(trail->copies().size(), 0u);
    for (const auto& copy : trail->copies()) {
        auto skins = copy->GetComponents<OverrideSprite>();
        ASSERT_EQ(skins.size(), 1u);  // exactly one skin however often the copy is reused
        EXPECT_FALSE(skins[0]->root);
        EXPECT_EQ(skins[0]->texture, texture);
    }
    // Reads back what the renderer will draw with. The skin's own field could hold the right
    // texture without its ever having reached the sprite.
    MaterialPropertyBlock drawn;
    actor->GetComponent<SpriteRenderer>()->GetPropertyBlock(drawn);
    EXPECT_EQ(drawn.GetTexture(OverrideSprite::kTextureProperty), texture);
}

TEST_F(DisplayParts, TheBlinkFollowsASineAndFreezesWhenDisabled) {
    auto g = GameObject::Create<RectTransform>("Lamp");
    auto image = g->AddComponent<Image>();
    // The Blinker settles its kind as it is added, from what the object already has, so the Image
    // must be there first. The Text further down follows the same order.
    auto blink = g->AddComponent<Blinker>();
    EXPECT_EQ(blink->thisObjType, Blinker::ObjType::IMAGE);
    engine.RunFrames(30);
    // The sine is squeezed from -1..1 into 0..1: a time of 0 would give an alpha of 0.5, and the
    // peak gives 1. The blink's own time runs at five times the game's, as the next check shows
    // over 30 frames.
    EXPECT_NEAR(image->color.a, std::sin(blink->time) * 0.5f + 0.5f, 1e-5f);
    EXPECT_NEAR(blink->time, 5 * 30 * Time::fixedDeltaTime(), 1e-3f);
    // Disabling stops the alpha where it is; it does not go back to fully opaque.
    blink->SetEnabled(false);
    float frozen = image->color.a;
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(image->color.a, frozen);

    auto label = GameObject::Create<RectTransform>("Label");
    label->AddComponent<Text>();
    EXPECT_EQ(label->AddComponent<Blinker>()->thisObjType, Blinker::ObjType::TEXT);
}

class Shadows : public EngineTest {
protected:
    Ref<GameObject> Actor(bool party, CharaData::ESIZE size, float width, float height) {
        auto a = GameObject::Create<RectTransform>("Actor");
        RectTransform::Of(a.get())->SetSize({width, height});
        auto s = a->AddComponent<Status>();
        s->charaData->TARGETFLG = party;
        s->charaData->SIZE = size;
        // Above zero, so every actor starts alive; the tests later drop it to 0 to see the shadow
        // of a fallen one.
        s->charaData->HP = 10;
        a->transform()->localPosition = {100, 50, 0};
        return a;
    }
    Ref<ShadowManager> ShadowOf(const Ref<GameObject>& actor, bool rider) {
        auto g = GameObject::Create<RectTransform>("Shadow");
        RectTransform::Of(g.get())->SetSize({100, 25});
        g->AddComponent<SpriteRenderer>();
        auto sh = g->AddComponent<ShadowManager>();
        // The actor has to be assigned before Init, which sizes the shadow for it. The last two
        // arguments repeat the 100 by 25 given to the shadow's own rectangle.
        sh->Chara = actor;
        sh->Init(rider, false, 100, 25);
        return sh;
    }
};

TEST_F(Shadows, ShadowsAreSizedByClassAndFollowTheirActor) {
    auto member = Actor(true, CharaData::ESIZE::S, 100, 200);
    auto sh = ShadowOf(member, false);
    EXPECT_FLOAT_EQ(RectTransform::Of(sh->gameObject())->width(), 120);
    EXPECT_FLOAT_EQ(sh->transform()->localScale.y, 12.5f / 3);
    engine.Step();
    // With the actor at y 50 the shadow lies at 50 - 100 + 4 = -46. Once the member has fallen it
    // moves up by 10 to -36, and since only HP changes in between, the height must be worked out
    // again on each step.
    EXPECT_EQ(sh->transform()->localPosition, Vector3(100, 50 - 100 + 4, 0));
    member->GetComponent<Status>()->charaData->HP = 0;
    engine.Step();
    EXPECT_FLOAT_EQ(sh->transform()->localPosition.y, 50 - 100 + 4 + 10);  // a fallen member's shadow sits higher

    // A rider takes another path: an actor 400 wide gets a shadow 200 wide, and it lies at 50 - 90
    // = -40 without the extra 4 of a member on foot.
    auto rider = Actor(true, CharaData::ESIZE::S, 400, 200);
    auto rs = ShadowOf(rider, true);
    EXPECT_FLOAT_EQ(RectTransform::Of(rs->gameObject())->width(), 200);
    engine.Step();
    EXPECT_FLOAT_EQ(rs->transform()->localPosition.y, 50 - 90);

    auto enemy = Actor(false, CharaData::ESIZE::M, 300, 200);
    auto es = ShadowOf(enemy, false);
    engine.Step();
    // Half the height of 200 is taken off, so 50 - 100 = -50.
    EXPECT_FLOAT_EQ(es->transform()->localPosition.y, 50 - 200 / 2.0f);  // SHADOWMATH 2
    // A fallen enemy's shadow is switched off altogether, where a fallen party member keeps a
    // raised one.
    enemy->GetComponent<Status>()->charaData->HP = 0;
    engine.Step();
    EXPECT_FALSE(es->GetComponent<SpriteRenderer>()->enabled());
}

TEST_F(DisplayParts, StatColoursFallBackToAttack) {
    auto g = GameObject::Create("Burst");
    auto ps = g->AddComponent<ParticleSystem>();
    auto pm = g->AddComponent<ParticleManager>();
    pm->MaterialATK = "atk";
    pm->MaterialSPD = "spd";
    pm->SetColor(ParticleManager::EPCOLOR::ESPD);
    EXPECT_EQ(ps->renderer.material, "spd");
    // 7 is outside the named colours. The material was "spd" a moment ago, so reading "atk"
    // afterwards proves that the fallback writes a value and doesn't just leave the last one; the
    // trail is changed along with the body.
    pm->SetColor(static_cast<ParticleManager::EPCOLOR>(7));
    EXPECT_EQ(ps->renderer.material, "atk");
    EXPECT_EQ(ps->renderer.trailMaterial, "atk");
}

TEST_F(DisplayParts, ABonusCaptionFadesSlowlyThenGoes) {
    // The caption names its text template by string, so "DamageText" must be registered before
    // Popup() is called.
    Templates::Register("DamageText", MakeDamageText);
    auto canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto holder = GameObject::Create("Bonus");
    auto bonus = holder->AddComponent<CSBonus>();
    bonus->TargetCanvas = canvas;
    bonus->PopupTextObject = "DamageText";
    bonus->PopupString = "+2";
    bonus->PopupTextWidth = 20;
    bonus->Popup(30);
    // Kept in a local reference because the bonus component disappears with its holder. A Ref
    // turns false once its object is destroyed, and the last two checks rely on that.
    Ref<GameObject> root = bonus->root;
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->GetComponent<Canvas>());  // no canvas of its own
    engine.RunSeconds(0.5f);
    // The caption "+2" has two characters, and two children hang under the root by now.
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->GetComponentInChildren<Text>()->fontSize, 30);
    // This brings the clock to 2.0 s, just short of the 2.1 s that 21 steps of 0.1 s take. The
    // next 1.5 s reach 3.5 s, when both the caption and its holder must be gone.
    engine.RunSeconds(1.5f);
    EXPECT_TRUE(root);  // the fade takes 21 steps of 0.1 s
    engine.RunSeconds(1.5f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(holder);
}

TEST_F(DisplayParts, SelfDestructTakesItsObjectAfterItsTime) {
    auto g = GameObject::Create("Spark");
    g->AddComponent<SelfDestruct>();
    // No lifetime is set, so this pins the default: the object is still there at 3.9 s and gone by
    // 4.1 s, which puts the end at about 4 s.
    engine.RunSeconds(3.9f);
    EXPECT_TRUE(g);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(g);
}

}  // namespace
