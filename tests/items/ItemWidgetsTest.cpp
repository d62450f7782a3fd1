// The money counter, the dropped-item icon and the item box's caption place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/OverrideSprite.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "items/DanballManager.h"
#include "items/DropItemManager.h"
#include "items/YenManager.h"
#include "items/rules/DanballCaption.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"

namespace {
// Puts a record with 1000 YEN into the scene before each test body runs. The tests pass no record
// to the widgets they make, so it has to exist before a counter is made.
class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        record->YEN = 1000;
    }
    // Kept so that a test can change the amount behind the counter's back and then ask it to catch
    // up.
    Ref<SoulData> record;
};
}  // namespace

TEST_F(WidgetTest, CounterShowsHidesAndCountsToTheAmountInItsTime) {
    Ref<YenManager> yen = MakeYenManager(nullptr)->GetComponent<YenManager>();
    EXPECT_EQ(yen->transform()->localPosition, YenManager::kHiddenPosition);
    yen->Show();
    EXPECT_EQ(yen->YenData->text, "1000");
    EXPECT_EQ(yen->transform()->localPosition, YenManager::kShownPosition);

    record->YEN = 1234567;
    yen->UpdateCounter();
    std::vector<int> shown;
    // At 60 frames a second, 1.5 s makes 90 frames.
    const int frames = static_cast<int>(YenManager::kCountSeconds * 60);
    // Samples 87 frames, three short of the end; the 6 frames run afterwards reach 93, so a frame
    // of rounding either way does not matter.
    for (int i = 0; i < frames - 3; ++i) {
        engine.Step();
        shown.push_back(std::stoi(yen->YenData->text));
    }
    EXPECT_LT(shown.back(), 1234567) << "still counting shortly before 1.5 s";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // The very first frame already moves the number off its old amount.
    EXPECT_GT(shown.front(), 1000);
    engine.RunFrames(6);
    EXPECT_EQ(yen->YenData->text, "1234567") << "no thousands separator";

    record->YEN = 40;
    yen->UpdateCounter();
    engine.RunFrames(frames + 2);
    EXPECT_EQ(yen->YenData->text, "40") << "counts down as well";

    // Start and target are both 40, so a count that began from zero or from an older amount would
    // show in one of these frames.
    yen->UpdateCounter();
    for (int i = 0; i < frames; ++i) {
        engine.Step();
        EXPECT_EQ(yen->YenData->text, "40") << "an unchanged amount shows the same number throughout";
    }
    yen->Hide();
    EXPECT_EQ(yen->transform()->localPosition, YenManager::kHiddenPosition);
    record->YEN = 7;
    // Writes the amount at once: no frame is run between this call and the check, and the counter
    // is hidden.
    yen->SetCounter();
    EXPECT_EQ(yen->YenData->text, "7");
}

TEST_F(WidgetTest, DropIconShowsItsRarityThenDriftsFadesAndGoes) {
    Ref<GameObject> go = MakeDropItem(nullptr, {100, 200, 0});
    Ref<DropItemManager> icon = go->GetComponent<DropItemManager>();
    using E = DropItemManager::EDROPITEMRARE;
    icon->SetItem(E::SR);
    EXPECT_EQ(icon->image->sprite, icon->SR);
    // Follows SR so that a kept picture can be told from a reset one; 7 is cast in because it
    // stands for an unlisted rarity.
    icon->SetItem(static_cast<E>(7));
    EXPECT_EQ(icon->image->sprite, icon->SR) << "an unknown rarity keeps the picture";
    icon->SetItem(E::UR);
    EXPECT_EQ(icon->image->sprite, icon->UR);

    engine.RunFrames(60);  // one second: still waiting
    EXPECT_EQ(go->transform()->localScale, Vector3::one());
    EXPECT_FLOAT_EQ(icon->group->alpha, 1);
    engine.RunFrames(60);  // past the longest wait, inside the fade
    // The icon removes itself, and the reference then tests false, so it must still be there
    // before its transform is read.
    ASSERT_TRUE(go);
    EXPECT_LT(go->transform()->localScale.x, 1);
    // It was made at a height of 200, so any larger value means it has risen.
    EXPECT_GT(go->transform()->position().y, 200);
    EXPECT_LT(icon->group->alpha, 1);
    EXPECT_TRUE(engine.RunUntil([&] { return !go; }, 60)) << "gone once faded";
}

// Ten characters move the caption 10 x 6 = 60 left, from 100 to 40, with 60 added to y and 100
// taken from z. The second name has 5 characters in 15 UTF-8 bytes and moves 30, so characters are
// counted, not bytes.
TEST(DanballCaption, PopsSixUnitsLeftPerCharacter) {
    EXPECT_EQ(DanballCaptionPosition({100, 50, 0}, "ABCDEFGHIJ"), (Vector3{40, 110, -100}));
    EXPECT_EQ(DanballCaptionPosition({0, 0, 10}, "ポーション"), (Vector3{-30, 60, -90}));
}

TEST_F(WidgetTest, ItemBoxShowsItsShadowAfterTheDropOnlyWhenAsked) {
    for (bool shadow : {true, false}) {
        Ref<DanballManager> box = MakeDanball(nullptr)->GetComponent<DanballManager>();
        box->Initialize(2, shadow);
        // Hidden at first even when a shadow was asked for; the request takes effect after the
        // drop.
        EXPECT_FALSE(box->Shadow->activeSelf());
        Ref<OverrideSprite> skin = box->GetComponent<OverrideSprite>();
        ASSERT_TRUE(skin) << "the box wears its rarity's skin";
        // Rarity 2 selects "d2". The comparison relies on a second load of the same path giving an
        // equal texture.
        EXPECT_EQ(skin->texture, Texture::Load("Animations/d2"));
        box->Drop();
        engine.RunFrames(10);
        EXPECT_FALSE(box->Shadow->activeSelf());
        // Makes 30 frames since the drop; at 10 the shadow was still off in both rounds.
        engine.RunFrames(20);
        EXPECT_EQ(box->Shadow->activeSelf(), shadow);
        box->FadeDanball();
        engine.RunFrames(60);
        EXPECT_NEAR(box->transform()->localScale.x, 0.3f, 0.05f);
    }
}
