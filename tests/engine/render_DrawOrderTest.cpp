/*
 * Builds small scenes and checks the draw commands that SceneRenderer::Build makes of them: their
 * order, clips, places and colours. MakeSprite and MakeSparks put objects into the scene, Build
 * walks it into a DrawList, and the tests read that list from its first command (drawn first, so
 * lowest) to its last. One test goes on to a real window and a saved picture, and the last checks
 * the fading of sparks as plain arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSparks.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui_fixture.h"

namespace {

// The name goes to both the object and its placeholder sprite, and the sprite's copy is what
// DrawOrder reads back, so names within a test must differ for its list to be clear. The z is
// local: under a parent it adds to the parent's depth.
Ref<SpriteRenderer> MakeSprite(const std::string& name, int order, float z, Transform* parent = nullptr) {
    auto go = GameObject::Create(name, parent);
    go->transform()->localPosition = Vector3(0, 0, z);
    auto sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder(name);
    sr->sortingOrder = order;
    return sr;
}

// Names of what was drawn, in order (placeholders carry their sprite's name; a canvas image shows as "#").
std::vector<std::string> DrawOrder() {
    DrawList list;
    SceneRenderer::Build(list);
    std::vector<std::string> out;
    for (const auto& c : list.commands) out.push_back(c.kind == DrawKind::Placeholder && c.text ? *c.text : "#");
    return out;
}

// The sorting order decides first, so orderMinus leads though it is made last. Within order 1 the
// larger z is drawn earlier (5, then 0, then -5), and at equal depth a parent comes before its
// child. The canvas of order 1 takes its place among the sprites at depth 0, after order1_b.
TEST_F(UiTest, StageAndCanvasesSortByOrderThenDepthThenHierarchy) {
    MakeSprite("order2", 2, 0);
    MakeSprite("order1_far", 1, 5);
    MakeSprite("order1_near", 1, -5);
    auto parent = MakeSprite("order1_a", 1, 0);
    MakeSprite("order1_b", 1, 0, parent->transform());
    auto canvas = MakeCanvas("Canvas", 1);
    MakeImage("Panel", *canvas, {0, 0}, {100, 100});
    MakeSprite("orderMinus", -3, 0);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"orderMinus", "order1_far", "order1_a", "order1_b", "#",
                                                     "order1_near", "order2"}));
}

TEST_F(UiTest, SpritesInsideMasksShowOnlyWithAMaskOfTheirRange) {
    auto cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    auto face = MakeSprite("Face", 252, 0);
    face->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto maskGo = GameObject::Create("UiFACE_MASK");
    auto mask = maskGo->AddComponent<SpriteMask>();
    mask->size = {40, 40};
    mask->isCustomRangeActive = true;
    // The range runs from 251 to 252, so the face at 252 is inside it and at 300 is outside.
    mask->frontSortingOrder = 252;
    mask->backSortingOrder = 251;
    DrawList list;
    SceneRenderer::Build(list);
    // One command for the face alone: the mask adds none of its own and shows up just as the clip
    // on what it covers.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_TRUE(list.commands[0].clip.on);
    EXPECT_FLOAT_EQ(list.commands[0].clip.xMax - list.commands[0].clip.xMin, 40);
    face->sortingOrder = 300;  // out of the mask's range: nothing shows it
    // The same list is used again, and it can end up empty only because Build drops the commands
    // of the call before.
    SceneRenderer::Build(list);
    EXPECT_TRUE(list.commands.empty());
}

TEST_F(UiTest, StageFollowsTheCameraWhileScreenCanvasesStayPut) {
    auto cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    cam->transform()->localPosition = Vector3(100, 50, -10);
    auto s = MakeSprite("Actor", 0, 0);
    auto canvas = MakeCanvas("Canvas", 1);
    auto img = MakeImage("Panel", *canvas, {0, 0}, {100, 100});
    DrawList list;
    SceneRenderer::Build(list);
    ASSERT_EQ(list.commands.size(), 2u);
    // Corners 0 and 2 lie opposite each other, so their mean is the sprite's centre. With the
    // camera at (100, 50) an actor at the origin lands at (-100, -50).
    Vector2 actorMid = (list.commands[0].corners[0] + list.commands[0].corners[2]) * 0.5f;
    EXPECT_EQ(actorMid, Vector2(-100, -50));
    EXPECT_EQ(EventSystem::ScreenCenterOf(*s->gameObject()), Vector2(-100, -50));
    EXPECT_EQ(EventSystem::ScreenCenterOf(*img), Vector2(0, 0));
}

TEST_F(UiTest, AWindowDrawsTheSameScreen) {
    auto window = SdlRenderBackend::CreateWindow("test", 270, 500, false);
    ASSERT_TRUE(window) << "the dummy video driver gives a window";
    auto canvas = MakeCanvas("Canvas");
    MakeImage("Panel", *canvas, {0, 0}, {1100, 2000}, Color(1, 0, 0));
    MakeText("Label", *canvas, {0, 0}, {600, 100}, "ウィンドウ");
    EXPECT_TRUE(window->PumpEvents());
    RenderFrame(*window);
    std::string why;
    const std::string file = std::string(SV_BINARY_DIR) + "/ui_window.png";
    ASSERT_TRUE(window->SavePng(file, &why)) << why;
    window->Present();
}

}  // namespace

namespace {
// Nothing plays by itself, so the live particles are those a test asks for with Emit. Zero radius
// and zero speed keep them on the effect's own position, which lets the test compare an exact
// centre.
Ref<ParticleSystem> MakeSparks(const std::string& name, Transform* parent, Color colour) {
    auto go = GameObject::Create(name, parent);
    auto ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startSize = 20;
    ps->main.startColor = colour;
    ps->shape.radius = 0;
    ps->main.startSpeed = 0;
    return ps;
}
}  // namespace

// Live particles draw as sparks where they are: on the stage after the camera, inside a canvas over its
// graphics with its groups' alpha; an effect with none alive draws nothing.
TEST_F(UiTest, ParticlesDrawAsSparksWhereTheirEffectIs) {
    auto cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    cam->transform()->localPosition = Vector3(100, 0, -10);
    auto stage = MakeSparks("StageFX", nullptr, Color(1, 0.5f, 0, 1));
    stage->transform()->localPosition = Vector3(130, 40, 0);
    stage->Emit(2);
    auto canvas = MakeCanvas("Canvas", 5);
    MakeImage("Panel", *canvas, {0, 0}, {100, 100});
    auto group = GameObject::Create("Group", canvas->transform());
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto inCanvas = MakeSparks("CardFX", group->transform(), Color(0, 1, 1, 0.8f));
    inCanvas->Emit(1);
    MakeSprite("Front", 6, 0);
    MakeSparks("Idle", nullptr, Color::white());  // nothing alive

    DrawList list;
    SceneRenderer::Build(list);
    std::vector<std::string> order;
    for (const auto& c : list.commands)
        order.push_back(c.kind == DrawKind::Spark ? "spark" : c.kind == DrawKind::Placeholder ? *c.text : "#");
    // The two stage sparks have order 0 and come first, then the canvas of order 5 with its panel
    // and the spark over it, then the sprite of order 6. Idle adds nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"spark", "spark", "#", "spark", "Front"}));
    ASSERT_EQ(list.commands.size(), 5u);
    const DrawCommand& s = list.commands[0];
    // The effect stands at (130, 40) and the camera at (100, 0), which leaves (30, 40).
    EXPECT_EQ((s.corners[0] + s.corners[2]) * 0.5f, Vector2(30, 40));
    EXPECT_EQ(s.blend, BlendMode::Additive);
    // The colour's alpha of 0.8 times the group's 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(list.commands[3].color.a, 0.4f);

    inCanvas->Clear();
    stage->Clear();
    SceneRenderer::Build(list);
    for (const auto& c : list.commands) EXPECT_NE(c.kind, DrawKind::Spark);
}

// The share falls in a straight line over the last third: at 5/6 of the life half of that third is
// left, so 0.5. An age past the lifetime stays at 0 instead of going negative, and a lifetime of 0
// gives 0 too.
TEST(SparkFadeTest, WholeUntilTheLastThirdOfLifeThenDownToNothing) {
    struct Case {
        float age, lifetime, share;
    } cases[] = {{0, 1, 1}, {0.5f, 1, 1}, {2.0f / 3, 1, 1}, {5.0f / 6, 1, 0.5f}, {1, 1, 0}, {3, 1, 0}, {0, 0, 0}};
    for (const Case& c : cases) EXPECT_NEAR(SparkFade(c.age, c.lifetime), c.share, 1e-5f) << c.age << "/" << c.lifetime;
}
