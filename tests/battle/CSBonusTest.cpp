// Bonus captions, in a small scene.
#include <gtest/gtest.h>

#include "battle/CSBonus.h"
#include "battle/PDamage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core_fixture.h"

namespace {

using DisplayParts = EngineTest;

TEST_F(DisplayParts, ABonusCaptionFadesSlowlyThenGoes) {
    // The caption finds its text by name, so the template has to be registered before Popup runs.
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
    // Held separately because the bonus goes away with its holder; a Ref reads as false once its
    // object is destroyed.
    Ref<GameObject> root = bonus->root;
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->GetComponent<Canvas>());  // no canvas of its own
    engine.RunSeconds(0.5f);
    // "+2" becomes two children, one for each character.
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->GetComponentInChildren<Text>()->fontSize, 30);
    engine.RunSeconds(1.5f);
    // 2.0 s have passed and the fade needs 2.1 s; at 3.5 s it is over.
    EXPECT_TRUE(root);  // the fade takes 21 steps of 0.1 s
    engine.RunSeconds(1.5f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(holder);
}

}  // namespace
