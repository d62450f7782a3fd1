// Damage pop-ups drawn one character at a time on the battle screen.
#include <vector>

#include "battle/rules/PopupCentring.h"
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

// A pop-up of `text` on the director's damage canvas, at its even advance `width` about `x`, not yet shown.
Ref<PDamage> MakePopup(const Ref<BattleManager>& bm, const char* text, float width, float x) {
    auto holder = GameObject::Create("Popup");
    auto pop = holder->AddComponent<PDamage>();
    pop->TargetCanvas = bm->DamageCanvas;
    pop->PopupTextObject = bm->DamageText;
    pop->PopupString = text;
    pop->PopupTextWidth = width;
    pop->PopupPosition = {x, 0, 0};
    return pop;
}

TEST_F(DirectorScene, APopupHoldsUntilItsCharactersFinishThenFadesAway) {
    Ref<BattleManager> bm = Open();
    Ref<PDamage> pop = MakePopup(bm, "120", 20, 100);
    Ref<GameObject> holder = pop->gameObject();
    pop->Popup();
    Ref<GameObject> root = pop->root;
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 80);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(root->transform()->childCount(), 3);
    EXPECT_FLOAT_EQ(root->transform()->GetChild(0)->position().x, 70);  // three characters centred on 100
    engine.RunSeconds(3.0f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(holder);
}

// Letters wider than the pop-up's advance: each moves the next on by its own width (so they don't lie over
// each other), and the word stays centred where it was asked for.
TEST_F(DirectorScene, LettersWiderThanTheAdvanceStandApartAndStayCentred) {
    Ref<BattleManager> bm = Open();
    Ref<PDamage> pop = MakePopup(bm, "WMW", 8, 0);
    pop->PopupTextScale = 1.8f;
    pop->Popup();
    engine.RunSeconds(0.3f);
    Ref<GameObject> root = pop->root;
    ASSERT_TRUE(root);
    ASSERT_EQ(root->transform()->childCount(), 3);
    std::vector<float> x, w;
    for (int i = 0; i < 3; ++i) {
        Transform* ch = root->transform()->GetChild(i);
        x.push_back(ch->position().x);
        Text* t = ch->GetChild(0)->gameObject()->GetComponent<Text>().get();
        w.push_back(t->preferredWidth() * ch->GetChild(0)->localScale.x);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(w[size_t(i)], 8) << "the letters are wider than the advance asked for";
        EXPECT_GE(x[size_t(i) + 1] - x[size_t(i)], (w[size_t(i)] + w[size_t(i) + 1]) / 2 - 0.5f) << "letters " << i;
    }
    // The glyphs' span is centred where three characters at the even advance would be.
    const float evenCentre = PopupStartX(0, "WMW", 8) + 8;
    EXPECT_NEAR(((x[0] - w[0] / 2) + (x[2] + w[2] / 2)) / 2, evenCentre, 1.5f);
}

}  // namespace
