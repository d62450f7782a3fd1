#include <gtest/gtest.h>

#include "engine/render/SceneRenderer.h"
#include "tests/engine/ui_fixture.h"

namespace {

// The colour an image was drawn with (the first mesh vertex of the frame).
Color DrawnColor() {
    DrawList list;
    SceneRenderer::Build(list);
    EXPECT_FALSE(list.vertices.empty());
    return list.vertices.empty() ? Color() : list.vertices.front().color;
}

TEST_F(UiTest, GroupAlphaMultipliesThroughThreeLevels) {
    auto canvas = MakeCanvas("Canvas");
    auto a = MakeRect("A", *canvas, {0, 0}, {500, 500});
    auto b = MakeRect("B", *a, {0, 0}, {400, 400});
    auto img = MakeImage("C", *b, {0, 0}, {300, 300}, Color(1, 1, 1, 0.8f));
    a->AddComponent<CanvasGroup>()->alpha = 0.5f;
    b->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto c = img->AddComponent<CanvasGroup>();
    c->alpha = 0.5f;

    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(img.get()), 0.125f);
    EXPECT_NEAR(DrawnColor().a, 0.8f * 0.125f, 1e-5f);

    // A group that ignores its parents starts afresh; a disabled one counts for nothing.
    c->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(img.get()), 0.5f);
    EXPECT_NEAR(DrawnColor().a, 0.4f, 1e-5f);
    c->ignoreParentGroups = false;
    c->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(img.get()), 0.25f);
    EXPECT_NEAR(DrawnColor().a, 0.2f, 1e-5f);
}

TEST_F(UiTest, GroupsDecideInteractionAndRaycastsThroughTheTree) {
    auto canvas = MakeCanvas("Canvas");
    auto panel = MakeRect("Panel", *canvas, {0, 0}, {600, 600});
    int clicks = 0;
    auto b = MakeButton("OK", *panel, {0, 0}, {200, 100}, &clicks);
    auto g = panel->AddComponent<CanvasGroup>();

    g->interactable = false;
    EXPECT_FALSE(b->IsInteractable());
    EXPECT_EQ(EventSystem::RaycastTop({0, 0}), b->gameObject());  // still takes the tap...
    events.Tap({0, 0});
    EXPECT_EQ(clicks, 0);  // ...and ignores it

    g->interactable = true;
    g->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::RaycastTop({0, 0}), nullptr);

    g->blocksRaycasts = true;
    events.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
