// Weakness icons, in a small scene.
#include <gtest/gtest.h>

#include "battle/WRIIconManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core_fixture.h"

namespace {

using DisplayParts = EngineTest;

// Sets a middling weakness and then none on one icon, and reads the outcome from the Text of its
// mark and from its own Image.
TEST_F(DisplayParts, NoWeaknessEmptiesTheMarkButKeepsItsLook) {
    auto icon = GameObject::Create<RectTransform>("WeakIcon");
    auto image = icon->AddComponent<Image>();
    auto mark = GameObject::Create<RectTransform>("VolumeIcon", icon->transform());
    auto text = mark->AddComponent<Text>();
    auto wri = icon->AddComponent<WRIIconManager>();
    wri->VolumeIcon = mark;
    wri->SetIcon(CharaData::EWEAK::MID_WEAK);
    EXPECT_EQ(text->text, "↑");
    EXPECT_EQ(text->fontSize, 28);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // A size that SetIcon did not choose: if the NO call wrote 28 again, the check for 31 would
    // fail.
    text->fontSize = 31;
    wri->SetIcon(CharaData::EWEAK::NO);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(text->fontSize, 31);
    EXPECT_FLOAT_EQ(text->color.r, 0.9f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

}  // namespace
