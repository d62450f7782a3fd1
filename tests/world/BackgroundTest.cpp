// The texture scroller of backdrops.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "world/Background.h"

namespace {

// Checks the scroll offset first as a plain function of time through OffsetAt, then as applied to
// a renderer's material while the engine runs. The members are built in the order written, so the
// object exists before the component is added to it.
class BackgroundTest : public ::testing::Test {
protected:
    Engine engine;
    Ref<GameObject> go = GameObject::Create("BGSCROLL");
    Ref<Background> bg = go->AddComponent<Background>();
};

}  // namespace

TEST_F(BackgroundTest, OffsetFollowsGameTimeAndRepeatsEveryInverseSpeedSeconds) {
    struct Case {
        double t;
        float r;
    };  // speed 0.1, toward negative offsets, both axes
    // With speed 0.1 the offset is the fraction of t * 0.1: 12.5 seconds give 1.25, hence 0.25,
    // expected as -0.25.
    for (Case c : {Case{0, 0}, Case{2.5, 0.25f}, Case{7.5, 0.75f}, Case{10, 0}, Case{12.5, 0.25f}, Case{100, 0}}) {
        Vector2 o = bg->OffsetAt(c.t);
        EXPECT_NEAR(o.x, -c.r, 1e-5) << c.t;
        EXPECT_NEAR(o.y, -c.r, 1e-5) << c.t;
    }
}

TEST_F(BackgroundTest, DirectionAndAxisWeightsShapeTheOffset) {
    bg->speed = 0.5f;
    bg->deirection = false;
    bg->xadd = 2.0f;
    bg->yadd = 0.0f;
    Vector2 o = bg->OffsetAt(1.5);  // r = 0.75
    EXPECT_NEAR(o.x, 1.5f, 1e-5);
    EXPECT_NEAR(o.y, 0.0f, 1e-5);
    // -0.25 after one second wraps to 0.75, and the direction then makes it -0.75.
    bg->speed = -0.25f;  // a negative speed still wraps into [0, 1)
    bg->deirection = true;
    bg->xadd = 1.0f;
    EXPECT_NEAR(bg->OffsetAt(1.0).x, -0.75f, 1e-5);
}

TEST_F(BackgroundTest, EachFrameMovesTheSharedMaterialOfItsRenderer) {
    auto renderer = go->AddComponent<SpriteRenderer>();
    auto shared = Material::Create("backdrop");
    renderer->material = shared;
    auto twin = GameObject::Create("twin")->AddComponent<SpriteRenderer>();
    twin->material = shared;
    engine.RunSeconds(2.5f);
    // The expected offset comes from the clock's actual reading, so it needn't be exactly 2.5.
    double t = Time::timeAsDouble();
    ASSERT_GT(t, 2.0);
    EXPECT_NEAR(shared->mainTextureOffset.x, -std::fmod(t * 0.1, 1.0), 1e-4);
    EXPECT_NEAR(shared->mainTextureOffset.y, -std::fmod(t * 0.1, 1.0), 1e-4);
    EXPECT_EQ(twin->material->mainTextureOffset.x, shared->mainTextureOffset.x);
}

TEST_F(BackgroundTest, ARendererWithoutMaterialIsLeftAlone) {
    auto renderer = go->AddComponent<SpriteRenderer>();
    engine.RunFrames(3);
    EXPECT_EQ(renderer->material, nullptr);
}
