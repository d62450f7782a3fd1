// The battle screen's small widgets: the turn banner, the wave panel, the break gauge and percentage, the
// vessel's soul, the enemy mirroring and the idle punch.
#include <gtest/gtest.h>

#include "battle/Blinker.h"
#include "battle/BreakManager.h"
#include "battle/EffectManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/SoulActionManager.h"
#include "battle/SoulManager.h"
#include "battle/Status.h"
#include "battle/TurnManager.h"
#include "battle/WRIIconManager.h"
#include "battle/WaveInfoManager.h"
#include "battle/rules/BarStep.h"
#include "battle/rules/BreakPercent.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"

namespace {

// The number is padded with zeros to three digits but not cut to three, so turn 1000 keeps all
// four.
TEST(BattleWidgetRules, TurnBannerCaptionHasAtLeastThreeDigits) {
    EXPECT_EQ(TurnManager::Caption(7), "<< TURN 007");
    EXPECT_EQ(TurnManager::Caption(12), "<< TURN 012");
    EXPECT_EQ(TurnManager::Caption(1000), "<< TURN 1000");
}

TEST(BattleWidgetRules, BreakPercentRoundsHalfToEvenAndIsZeroWithoutAGauge) {
    struct Case {
        int brk, max, percent;
    };
    // Both halves go to the even neighbour: 199/200 is 99.5 and becomes 100, 1/8 is 12.5 and
    // becomes 12. So 100 can show before the gauge is full. A maximum of zero or below gives 0
    // whatever the break is.
    for (const Case& c : {Case{10, 20, 50}, Case{20, 20, 100}, Case{199, 200, 100}, Case{1, 8, 12}, Case{0, 0, 0},
                          Case{5, 0, 0}, Case{3, -2, 0}})
        EXPECT_EQ(BreakPercent(c.brk, c.max), c.percent) << c.brk << "/" << c.max;
}

// The scale is 0.7 + 0.3 x soul / maximum, so 50 of 100 gives 0.85. A maximum of 0 gives the
// smallest scale instead of a division by zero.
TEST(BattleWidgetRules, SoulScaleGrowsFromSevenTenthsToFull) {
    EXPECT_FLOAT_EQ(SoulActionManager::SoulScale(50, 100), 0.85f);
    EXPECT_FLOAT_EQ(SoulActionManager::SoulScale(0, 100), 0.7f);
    EXPECT_FLOAT_EQ(SoulActionManager::SoulScale(100, 100), 1);
    EXPECT_FLOAT_EQ(SoulActionManager::SoulScale(10, 0), 0.7f);
}

// Gives each test a GameManager, an enemy whose Status already has its character data, and the
// "TestInfo" panel template. Tests change the enemy through state and then hand the enemy object
// to the panel, which reads the new values from it.
class Widgets : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell = GameObject::Create("GameManager")->AddComponent<GameManager>();
        enemy = GameObject::Create("Enemy");
        state = enemy->AddComponent<Status>();
        state->charaData = std::make_shared<CData>();
        state->charaData->NAME = "Worm";
        state->charaData->LV = 3;
        // The info manager and the break gauge sit on the same object, so a test gets both from
        // the panel's root. The fill and the percentage text each carry their own Blinker, pointed
        // at the graphic beside it, because the two blink under different conditions. Of the
        // element icons only FLAME is wired, which is why the weakness entries used below name
        // that element.
        Templates::Register("TestInfo", [] {
            ObjectBuilder b = ObjectBuilder::With<RectTransform>("Info");
            auto info = b.Add<EnemyInfoManager>();
            auto gauge = b.Add<BreakManager>();
            auto bar = b.Child<RectTransform>("UiBREAKSLIDER");
            gauge->UiBREAKSLIDER = bar.Add<Slider>();
            gauge->UiBREAKSLIDER->SetWholeNumbers(true);
            auto fill = bar.Child<RectTransform>("Fill");
            gauge->UiFill = fill.Add<Image>();
            fill.Add<Blinker>()->image = gauge->UiFill;
            auto pct = b.Child<RectTransform>("BREAKDATA");
            info->BREAKDATA = pct.Add<Text>();
            pct.Add<Blinker>()->text = info->BREAKDATA;
            info->NameData = b.Child<RectTransform>("NameData").Add<Text>();
            auto icon = b.Child<RectTransform>("FLAME");
            icon.Add<Image>();
            auto mark = icon.Child<RectTransform>("VolumeIcon");
            mark.Add<Text>();
            info->FLAME = icon.Add<WRIIconManager>();
            info->FLAME->VolumeIcon = mark.object();
            return b.object();
        });
    }
    // Steps whole frames until the counted time reaches the given seconds, so the last frame may
    // run slightly past it. Checks after a Run should leave a margin of a frame or so.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Step();
    }
    Ref<GameManager> shell;
    Ref<GameObject> enemy;
    Ref<Status> state;
};

TEST_F(Widgets, TheInfoPanelShowsTheEnemyAndItsBreakPercentWithItsBlinkRules) {
    Ref<GameObject> panel = Instantiate(Template("TestInfo"));
    auto info = panel->GetComponent<EnemyInfoManager>();
    auto gauge = panel->GetComponent<BreakManager>();
    auto textBlink = info->BREAKDATA->GetComponent<Blinker>();
    auto fillBlink = gauge->UiFill->GetComponent<Blinker>();
    EXPECT_EQ(info->BREAKDATA->text, "0%") << "reset at creation";
    state->charaData->WEAKELEMENTs = {{CharaData::EWEAK::WEAK, CharaData::EELEMNT::FLAME},
                                      {CharaData::EWEAK::REGIST, CharaData::EELEMNT::FLAME}};
    struct Case {
        int brk, max;
        const char* shown;
        bool textBlinks, fillBlinks;
    };
    // The text blinks when the rounded percentage is 100, the fill when the break has reached its
    // maximum. 199/200 rounds to 100 and blinks only the text; 0/0 shows 0, but 0 has reached 0,
    // so only the fill blinks.
    for (const Case& c : {Case{10, 20, "50", false, false}, Case{20, 20, "100", true, true},
                          Case{199, 200, "100", true, false}, Case{0, 0, "0", false, true}}) {
        state->BREAK = c.brk;
        state->MAXBREAK = c.max;
        info->SetData(enemy);
        EXPECT_EQ(info->NameData->text, "Worm");
        EXPECT_EQ(info->BREAKDATA->text, c.shown) << c.brk << "/" << c.max;
        EXPECT_EQ(textBlink->enabled(), c.textBlinks) << c.brk << "/" << c.max;
        EXPECT_EQ(fillBlink->enabled(), c.fillBlinks) << c.brk << "/" << c.max;
        // The plain colours are checked only in the rows that do not blink; a blinking graphic's
        // colour is left open.
        if (!c.textBlinks) {
            EXPECT_EQ(info->BREAKDATA->color, shell->COLROR_Y);
        }
        if (!c.fillBlinks) {
            EXPECT_EQ(gauge->UiFill->color, Color(0.925f, 0.7f, 0, 1));
        }
        EXPECT_TRUE(gauge->ON);
        EXPECT_EQ(gauge->CHARA, enemy);
    }
    // The later entry for the same element wins: resisted, not weak.
    EXPECT_EQ(info->FLAME->VolumeIcon->GetComponent<Text>()->text, shell->ConvT_WORD("↓"));

    // After a reset the percentage counts from the number kept, never from the "0%" text.
    state->BREAK = 5;
    state->MAXBREAK = 10;
    info->SetData(enemy);
    state->BREAK = 10;
    // SetData shows its number at once, but SetBreak is given time to count from 50 to 100 before
    // the text is read.
    info->SetBreak();
    Run(0.3f);
    EXPECT_EQ(info->BREAKDATA->text, "100");
    EXPECT_EQ(info->shownPercent, 100);
}

TEST_F(Widgets, TheBreakGaugeStepsTowardsTheBreakAndBlinksWhenFull) {
    Ref<GameObject> panel = Instantiate(Template("TestInfo"));
    auto info = panel->GetComponent<EnemyInfoManager>();
    auto gauge = panel->GetComponent<BreakManager>();
    state->MAXBREAK = 30;
    info->SetData(enemy);
    state->BREAK = 30;
    std::vector<int> seen;
    // Only changes of the value are recorded, so frames without a step do not count. The first
    // frame must already move the slider, or a 0 would come first in the list. The limit of 40
    // frames ends the loop if the gauge never switches itself off.
    for (int i = 0; i < 40 && gauge->ON; ++i) {
        engine.Step();
        const int v = static_cast<int>(gauge->UiBREAKSLIDER->value());
        if (seen.empty() || seen.back() != v) seen.push_back(v);
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], 15) << "half the gap while it is over 20";
    EXPECT_EQ(seen[1], 16);
    EXPECT_EQ(seen.back(), 30);
    EXPECT_EQ(seen.size(), 16u) << "15, then 16 to 30 one at a time";
    EXPECT_FALSE(gauge->ON);
    EXPECT_TRUE(gauge->UiFill->GetComponent<Blinker>()->enabled());
    EXPECT_FALSE(gauge->BREAKTWEENflg);

    // A dead enemy's gauge stays where it is.
    info->SetData(enemy);
    // Pulling the slider back to 0 opens a gap of 30 again, which a living enemy's gauge would
    // start to close by jumping to 15. Without that gap the check would pass whether or not death
    // stops the gauge.
    gauge->UiBREAKSLIDER->SetValue(0);
    state->charaData->DEATH = true;
    Run(0.2f);
    EXPECT_FLOAT_EQ(gauge->UiBREAKSLIDER->value(), 0);
}

TEST_F(Widgets, TheSoulAnimatesOnlyWhenFullAndAReactionResizesItByTheSoul) {
    auto vessel = GameObject::Create("Soul");
    auto sr = vessel->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder("soul");
    auto anim = vessel->AddComponent<Animator>();
    auto soul = vessel->AddComponent<SoulManager>();
    soul->Set(100);
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(sr->sprite);
    // One point below 100 is enough to stop the animator and also to empty the sprite, so the soul
    // disappears rather than freezing on a frame.
    soul->Set(99);
    EXPECT_FALSE(anim->enabled());
    EXPECT_FALSE(sr->sprite);

    auto record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
    record->SOUL = 50;
    record->MAXSOUL = 100;
    Templates::Register("TestSoulObject", [] {
        ObjectBuilder b("SoulObject");
        // The start is away from the origin so that a return to the object's own place can be told
        // from a return to 0.
        b.At({100, 0, 0});
        b.Add<SoulActionManager>();
        return b.object();
    });
    Ref<GameObject> obj = Instantiate(Template("TestSoulObject"));
    auto react = obj->GetComponent<SoulActionManager>();
    // Nothing here hands the soul record to the reaction, so the record has to exist before this
    // call. With 50 of 100 the object must end at scale 0.85.
    react->OnDrawEffect();
    EXPECT_TRUE(react->on_damage);
    Run(0.4f);
    EXPECT_FALSE(react->on_damage);
    EXPECT_FLOAT_EQ(obj->transform()->localScale.x, 0.85f);
    // The offset is 5 x 0.85 = 4.25, so each run ends at 95.75. Two runs are needed: if the second
    // started from where the first ended, it would reach 91.5.
    for (int i = 0; i < 2; ++i) {
        react->StartCoroutine(react->WaitForIt());
        Run(0.25f);
        EXPECT_NEAR(obj->transform()->localPosition.x, 100 - 5 * 0.85f, 0.01f) << "anchored, never drifting";
    }
}

TEST_F(Widgets, TheWavePanelShowsItsNumbersAndFadesInAfterAMoment) {
    auto panel = GameObject::Create<RectTransform>("WaveInfo");
    auto wave = panel->AddComponent<WaveInfoManager>();
    wave->Wave = GameObject::Create<RectTransform>("Wave", panel->transform())->AddComponent<Text>();
    wave->WaveAll = GameObject::Create<RectTransform>("WaveAll", panel->transform())->AddComponent<Text>();
    wave->BG = GameObject::Create<RectTransform>("BG", panel->transform());
    // Starting hidden lets the check after 1.1 seconds show that the fade has not begun. Half a
    // second later it must be complete, with the panel at its final height.
    wave->BG->AddComponent<CanvasGroup>()->alpha = 0;
    wave->ShowWaveInfo(2, 3);
    EXPECT_EQ(wave->Wave->text, "2");
    EXPECT_EQ(wave->WaveAll->text, "3");
    Run(1.1f);
    EXPECT_FLOAT_EQ(wave->BG->GetComponent<CanvasGroup>()->alpha, 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(wave->BG->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_NEAR(panel->transform()->localPosition.y, 409, 0.01f);
}

TEST_F(Widgets, AnEnemyEffectIsTheMirrorImageOfThePartysOne) {
    auto fx = GameObject::Create("Effect")->AddComponent<EffectManager>();
    auto normal = GameObject::Create("Normal");
    normal->AddComponent<ParticleSystem>()->main.startRotation = 30;
    auto shape = GameObject::Create("Shape");
    shape->AddComponent<ParticleSystem>()->shape.rotation = {0, 45, 0};
    auto tex = GameObject::Create("Texture");
    tex->transform()->localPosition = {12, 5, 0};
    tex->AddComponent<ParticleSystem>();
    // The empty reference stands for an unfilled slot in the list, which EnemyInit has to pass
    // over without touching it.
    fx->Normals = {normal, Ref<GameObject>()};
    fx->Shapes = {shape};
    fx->Textures = {tex};
    // Each list is mirrored in its own way: Normals negate the start rotation, Shapes negate the
    // shape's y rotation, and Textures negate the local x position and flip the rendered image. An
    // effect placed in the wrong list would therefore be mirrored wrongly.
    fx->EnemyInit();
    EXPECT_FLOAT_EQ(normal->GetComponent<ParticleSystem>()->main.startRotation, -30);
    EXPECT_FLOAT_EQ(shape->GetComponent<ParticleSystem>()->shape.rotation.y, -45);
    EXPECT_FLOAT_EQ(tex->transform()->localPosition.x, -12);
    EXPECT_FLOAT_EQ(tex->GetComponent<ParticleSystem>()->renderer.flip.x, 1);
}

}  // namespace
