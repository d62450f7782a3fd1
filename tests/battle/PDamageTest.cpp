// Damage pop-ups drawn one character at a time on the battle screen.
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

TEST_F(DirectorScene, APopupHoldsUntilItsCharactersFinishThenFadesAway) {
    Ref<BattleManager> bm = Open();
    auto holder = GameObject::Create("Popup");
    auto pop = holder->AddComponent<PDamage>();
    pop->TargetCanvas = bm->DamageCanvas;
    pop->PopupTextObject = bm->DamageText;
    pop->PopupString = "120";
    pop->PopupTextWidth = 20;
    pop->PopupPosition = {100, 0, 0};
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

}  // namespace
