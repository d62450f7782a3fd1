// The backdrop on an event's copy: per-frame scroll, setting and emptying layers, the slow-down.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/core_fixture.h"
#include "world/BcManager.h"

namespace {

// Builds a backdrop on a fresh object for each test, calls the manager directly and lets the
// engine run where movement or waiting matters. X reads a layer's local x position, the value that
// scrolling and nudging change.
class Backdrop : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Copy");
        MakeBcManager(root);
        bc = root->GetComponent<BcManager>();
    }
    float X(const Ref<GameObject>& layer) const { return layer->transform()->localPosition.x; }

    Ref<GameObject> root;
    Ref<BcManager> bc;
};

TEST_F(Backdrop, CreationHidesEveryLayerButTheFront) {
    for (int n = 0; n <= 8; ++n) EXPECT_FALSE((*bc->LayerOf(n).obj)->activeSelf()) << n;
    EXPECT_TRUE(bc->BGF->activeSelf());
    EXPECT_FALSE(bc->LIGHT->activeSelf());
}

TEST_F(Backdrop, AutoScrollingStripsWrapAroundTheirPeriod) {
    auto sky = Sprite::Placeholder("SKY");
    bc->ChangeBG(1, sky, Color::white(), true, -600, false, false, false, false, false, false);
    EXPECT_TRUE(bc->BGB_1->activeSelf());
    EXPECT_TRUE(bc->BGB_1_SUB->activeSelf());
    EXPECT_EQ(bc->BGB_1_SUB->GetComponent<SpriteRenderer>()->sprite, sky);
    float start = X(bc->BGB_1);
    EXPECT_FLOAT_EQ(start, -600);  // placed one step on
    // At -600 per second, half a second takes the strip from -600 to -900.
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(X(bc->BGB_1), -900, 1);
    // Another 0.3 seconds would bring it to about -1080, past the limit.
    engine.RunSeconds(0.3f);  // past -1055: back to the start of the strip
    EXPECT_LT(X(bc->BGB_1), 0);
    EXPECT_GT(X(bc->BGB_1), -400);
}

TEST_F(Backdrop, NoChangeBgSetsOnlyTheSpeed) {
    auto hill = Sprite::Placeholder("HILL");
    bc->ChangeBG(3, hill, Color::white(), false, 0, false, false, false, false, false, false);
    // Moved by hand, so that a call which placed the layer afresh would be noticed.
    bc->BGB_3_01->transform()->localPosition.x = -40;
    bc->ChangeBG(3, Sprite::Placeholder("OTHER"), Color(1, 0, 0, 1), true, 12, false, false, false, true, false, false);
    EXPECT_TRUE(bc->BGB_3_01_AUTOMOVE);
    EXPECT_FLOAT_EQ(bc->BGB_3_01_MOVE, 12);
    EXPECT_EQ(bc->BGB_3_01->GetComponent<SpriteRenderer>()->sprite, hill);
    EXPECT_FLOAT_EQ(X(bc->BGB_3_01), -40);
    EXPECT_EQ(bc->BGB_3_01->GetComponent<SpriteRenderer>()->material, bc->M_Default);

    bc->ChangeBGB_Clear(3);
    EXPECT_FALSE(bc->BGB_3_01_AUTOMOVE);
    EXPECT_FALSE(bc->BGB_3_01->activeSelf());
    EXPECT_FALSE(bc->BGB_3_01->GetComponent<SpriteRenderer>()->sprite);
}

TEST_F(Backdrop, TheWallLayerRemembersItsColourAndLighting) {
    bc->ChangeBG(0, Sprite::Placeholder("WALL"), Color(0.5f, 0.5f, 1, 1), true, 30, false, true, true, false, true,
                 false);
    EXPECT_FALSE(bc->BGB_AUTOMOVE);  // owzero: still, at 0
    EXPECT_FLOAT_EQ(X(bc->BGB), 0);
    EXPECT_TRUE(bc->LightFLG);
    EXPECT_TRUE(bc->BGBHIDEFLG);
    EXPECT_EQ(bc->BGB->GetComponent<SpriteRenderer>()->material, bc->M_Difuse);
    // Red has no blue part, so a blue of 1 afterwards must come from the colour ChangeBG stored.
    bc->BGB->GetComponent<SpriteRenderer>()->color = Color(1, 0, 0, 1);
    bc->LordBGColor();
    EXPECT_FLOAT_EQ(bc->BGB->GetComponent<SpriteRenderer>()->color.b, 1);
}

TEST_F(Backdrop, StopSlowsLayersToAHaltAndTheFarLayerBackToItsSpeed) {
    bc->BGB_2_AUTOMOVE = true;
    bc->BGB_2_MOVE = 20;
    bc->BGB_3_04_AUTOMOVE = true;
    bc->BGB_3_04_MOVE = 1;
    bc->BGB_4_MOVE = -30;  // auto-scrolling by default
    // The speed is halved at once and again after each wait of 0.5 seconds, until it is 2 or less
    // and becomes 0. Layer 2 goes 20, 10, 5, 2.5, 1.25, 0. Layer 4 is only slowed to -15 and
    // returns to -30 after the first wait.
    bc->Stop(0.5f);
    EXPECT_TRUE(bc->stopflg);
    EXPECT_FLOAT_EQ(bc->BGB_2_MOVE, 10);
    EXPECT_FLOAT_EQ(bc->BGB_3_04_MOVE, 0);  // 2 or less stops at once
    EXPECT_FALSE(bc->BGB_3_04_AUTOMOVE);
    EXPECT_FLOAT_EQ(bc->BGB_4_MOVE, -15);
    engine.RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(bc->BGB_2_MOVE, 5);
    EXPECT_FLOAT_EQ(bc->BGB_4_MOVE, -30);
    EXPECT_TRUE(bc->BGB_4_AUTOMOVE);
    engine.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(bc->BGB_2_MOVE, 1.25f);  // the fourth wait: 2.5 is still over 2
    EXPECT_TRUE(bc->BGB_2_AUTOMOVE);
    engine.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(bc->BGB_2_MOVE, 0);
    EXPECT_FALSE(bc->BGB_2_AUTOMOVE);
}

TEST_F(Backdrop, NudgesMoveOnlyStillLayersWithASpeed) {
    bc->BGB_1_MOVE = 15;
    bc->BGB_2_MOVE = 10;
    bc->BGB_2_AUTOMOVE = true;
    // False adds the speed to the position and true subtracts it: 0 + 15 = 15, then two steps back
    // give -15. Layer 2 scrolls by itself and is left out.
    bc->MoveBG(false);
    EXPECT_FLOAT_EQ(X(bc->BGB_1), 15);
    EXPECT_FLOAT_EQ(X(bc->BGB_2), 0);
    bc->MoveBG(true);
    bc->MoveBG(true);
    EXPECT_FLOAT_EQ(X(bc->BGB_1), -15);
}

TEST_F(Backdrop, ClearObjectTakesTheLooseChildOnly) {
    bc->ClearObject();  // none there: nothing happens
    engine.Step();
    GameObject::Create("New Game Object", root->transform());
    bc->ClearObject();
    // A frame passes before the search, so a removal that waits for the end of the frame has taken
    // effect.
    engine.Step();
    EXPECT_FALSE(GameObject::Find("Copy/New Game Object"));
    EXPECT_TRUE(bc->BGF);
}

}  // namespace
