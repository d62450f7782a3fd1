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

// A button's tint shows what its groups allow, worked out afresh each frame and shared by the buttons of a
// panel: each step changes the groups between frames and every button must show it on the next frame.
TEST_F(UiTest, ButtonTintsFollowTheirGroupsFrameByFrame) {
    auto canvas = MakeCanvas("Canvas");
    auto panel = MakeRect("Panel", *canvas, {0, 0}, {600, 600});
    auto row = MakeRect("Row", *panel, {0, 0}, {600, 200});
    auto left = MakeButton("Left", *row, {-150, 0}, {200, 100});
    auto right = MakeButton("Right", *row, {150, 0}, {200, 100});
    auto outer = panel->AddComponent<CanvasGroup>();
    auto inner = row->AddComponent<CanvasGroup>();
    auto own = right->gameObject()->AddComponent<CanvasGroup>();
    const Color on = left->colors.normalColor, off = left->colors.disabledColor;
    const struct {
        const char* step;
        bool outerInteractable, innerIgnoresParents, innerEnabled, ownInteractable;
        Color left, right;
    } steps[] = {
        {"all allow", true, false, true, true, on, on},
        {"the panel's group stops both", false, false, true, true, off, off},
        {"the panel allows again", true, false, true, true, on, on},
        {"a group on one button stops only it", true, false, true, false, on, off},
        {"the row ignores the panel's stop", false, true, true, true, on, on},
        {"a disabled row group ignores nothing", false, true, false, true, off, off},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        outer->interactable = s.outerInteractable;
        inner->ignoreParentGroups = s.innerIgnoresParents;
        inner->SetEnabled(s.innerEnabled);
        own->interactable = s.ownInteractable;
        engine.Step();
        EXPECT_EQ(left->targetGraphic->tint, s.left);
        EXPECT_EQ(right->targetGraphic->tint, s.right);
        EXPECT_EQ(right->IsInteractable(), s.right == on);
    }
}

}  // namespace
