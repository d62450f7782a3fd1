// The vessel's soul gauge bound to the battle screen: it shows the save record's soul at once, then steps
// towards every new value 0.02 s a step, writing the record as it goes, shining and blinking only while full.
#include "battle/Blinker.h"
#include "engine/ui/ShineEffect.h"
#include "shell/Palette.h"
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

class SoulGauge : public DirectorScene {
protected:
    // The record gets its values before SetBattleData, because the gauge takes its first reading
    // from there. The frame in between lets the director's own set-up run before the vessel joins
    // the scene.
    Ref<UtsuwaManager> Bound(int soul) {
        record->MAXSOUL = 100;
        record->SOUL = soul;
        bm = Open();
        engine.RunFrames(1);
        auto vessel = GameObject::Create("Vessel", bm->transform());
        auto gauge = vessel->AddComponent<UtsuwaManager>();
        gauge->SetBattleData();
        return gauge;
    }
    Ref<BattleManager> bm;
};

TEST_F(SoulGauge, AFullGaugeShinesAndStepsDownToZeroInSixteenSteps) {
    auto gauge = Bound(100);
    // Stops the test here if a part was not found, since all four are dereferenced below.
    ASSERT_TRUE(gauge->UiSOULSLIDER && gauge->UiSOULMAX && gauge->UiLAMP && gauge->UiSOULSLIDERFILLCORE);
    EXPECT_FLOAT_EQ(gauge->UiSOULSLIDER->value(), 100);
    EXPECT_EQ(gauge->UiSOULMAX->text, "100 / 100");
    auto shine = gauge->UiSOULSLIDERFILLCORE->GetComponent<ShineEffect>();
    auto blink = gauge->UiLAMP->gameObject()->GetComponent<Blinker>();
    EXPECT_TRUE(shine->enabled() && shine->isPlaying());
    EXPECT_TRUE(blink->enabled());

    // This sets only the target: the slider and the record move towards it over the following
    // frames.
    gauge->SOUL = 0;
    std::vector<int> shown;
    int frames = 0;
    while (frames < 120 && (shown.empty() || shown.back() != 0)) {
        engine.RunFrames(1);
        ++frames;
        const int v = static_cast<int>(gauge->UiSOULSLIDER->value());
        // Notes a value only when it changes, so the frames spent waiting add nothing. The
        // starting 100 is left out, which makes 50 the first entry.
        if (shown.empty() ? v != 100 : v != shown.back()) shown.push_back(v);
    }
    EXPECT_EQ(shown, (std::vector<int>{50, 25, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // The first of the 16 steps comes with the first frame and the other 15 take two frames each:
    // 1 + 30 = 31.
    EXPECT_NEAR(frames, 31, 1) << "a step after every wait of 0.02 s, which lasts two frames";
    EXPECT_EQ(record->SOUL, 0) << "the save record follows";
    EXPECT_EQ(gauge->UiSOULMAX->text, "0 / 100");
    // The run needs a moment after showing zero to end and to switch off the shine and the
    // blinking.
    engine.RunFrames(3);
    EXPECT_FALSE(gauge->SOULflg);
    EXPECT_FALSE(shine->enabled());
    EXPECT_FALSE(blink->enabled());
    EXPECT_EQ(gauge->UiLAMP->color, Palette::COLROR_ALERT);
    EXPECT_TRUE(Logged("SOULが0になりました！！"));
}

TEST_F(SoulGauge, ClimbsByOnesOverSmallGapsAndHoldsStillWhileTheVesselChangesEquipment) {
    auto gauge = Bound(57);
    // Set before the new value, or the gauge would start moving on the next frame.
    gauge->ChangeEquip = true;
    gauge->SOUL = 60;
    engine.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(gauge->UiSOULSLIDER->value(), 57);
    gauge->ChangeEquip = false;
    // The target written during the hold was kept, so the first free frame already takes a step;
    // the gap of 3 is small, so it is a step of one.
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(gauge->UiSOULSLIDER->value(), 58);
    engine.RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(gauge->UiSOULSLIDER->value(), 60);
    EXPECT_EQ(record->SOUL, 60);
    // A value written while the gauge moves is followed by the same run.
    gauge->SOUL = 100;
    engine.RunFrames(1);
    // The gauge has just halved its gap of 40 and stands at 80. A run that kept the old target
    // would have time to reach 100 within the second below.
    gauge->SOUL = 90;
    engine.RunSeconds(1);
    EXPECT_FLOAT_EQ(gauge->UiSOULSLIDER->value(), 90);
}

}  // namespace
