/*
 * Tests the title scene: a loader that brings up the main scene in the background, the progress
 * bar and figure that follow it, and the flickering light with its noise source. The loader tests
 * register a counting "Main" scene and a title scene, load the title, then advance the engine
 * frame by frame until Main takes its place. The build counter is shared by the whole file, so the
 * fixture resets it before each test. The light tests run on the plain engine fixture, with the
 * random source scripted where a known seed is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "shell/FlickeringLight.h"
#include "shell/PerlinNoiseGenerator.h"
#include "shell/TitleManager.h"
#include "tests/engine/core_fixture.h"

namespace {

int g_mainBuilds = 0;

class TitleLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_mainBuilds = 0;
        SceneManager::Register("Main", [] {
            ++g_mainBuilds;
            GameObject::Create("GameManager");
        });
        SceneManager::Register("TitleForTest", [] { MakeTitleManager(); });
        SceneManager::LoadScene("TitleForTest");
        title = GameObject::Find("TitleManager")->GetComponent<TitleManager>();
    }
    Ref<TitleManager> title;
};

TEST_F(TitleLoaderTest, ProgressBarFollowsTheLoadUpToTheActivationMarkThenMainReplacesTheTitle) {
    Ref<Slider> bar = title->LORDPER->GetComponent<Slider>();
    Ref<Animator> figure = title->LOADTORI->GetComponent<Animator>();
    std::vector<float> shown;
    // Samples the bar after late update and keeps a value only when it differs from the last one.
    // The Ref checks cover frames in which the title's objects are already gone.
    int id = engine.AddSystem(FramePhase::AfterLateUpdate, "probe", [&] {
        if (bar && (shown.empty() || shown.back() != bar->value())) shown.push_back(bar->value());
        if (bar && figure) {
            EXPECT_EQ(figure->GetFloat("speed"), bar->value());
        }
    });

    // Nothing is loaded during the first half second.
    engine.RunSeconds(0.5f - 2.0f / 60);
    EXPECT_FALSE(title->async.state()->progress > 0);
    ASSERT_TRUE(engine.RunUntil([] { return GameObject::Exists("GameManager"); }, 120));
    engine.RemoveSystem(id);

    EXPECT_FALSE(title) << "the title scene is replaced";
    EXPECT_EQ(g_mainBuilds, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LT(shown.back(), 1.0f) << "the bar stops updating when the load reaches 0.9";
    // Multiplying by 0.9 undoes Shown and gives the raw progress, which must be a multiple of 0.3:
    // a bar at 1/3 gives 0.3, exactly one step.
    for (float p : shown) EXPECT_NEAR(p * 0.9f, std::round(p * 0.9f / 0.3f) * 0.3f, 1e-5f);
}

TEST_F(TitleLoaderTest, LaterLoadRequestsStartNoSecondLoad) {
    engine.Step();  // the loader starts its own load
    title->TouchLoad();
    title->NextScene();
    title->TouchLoad();
    engine.RunSeconds(3);
    EXPECT_EQ(g_mainBuilds, 1);
}

TEST(TitleLoader, ShownProgressIsTheLoadProgressOverTheActivationMark) {
    EXPECT_FLOAT_EQ(TitleManager::Shown(0), 0);
    EXPECT_FLOAT_EQ(TitleManager::Shown(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(TitleManager::Shown(0.9f), 1);
    // 1 / 0.9 would be about 1.11, so the result is capped at 1.
    EXPECT_FLOAT_EQ(TitleManager::Shown(1), 1);
}

using TitleLightTest = EngineTest;

TEST_F(TitleLightTest, DefaultTuningKeepsTheRangeBetweenOneAndTwoAndKeepsItMoving) {
    auto go = GameObject::Create("Light");
    auto light = go->AddComponent<Light>();
    auto flicker = go->AddComponent<FlickeringLight>();
    // Lies outside the expected bounds, so the first step must overwrite it before lo and hi are
    // taken.
    light->range = 10;
    engine.Step();
    EXPECT_EQ(flicker->_light, light);
    float lo = light->range, hi = light->range;
    for (int i = 0; i < 60 * 20; ++i) {
        engine.Step();
        lo = std::min(lo, light->range);
        hi = std::max(hi, light->range);
    }
    EXPECT_GE(lo, 1.0f - 1e-5f);
    EXPECT_LE(hi, 2.0f + 1e-5f);
    EXPECT_GT(hi - lo, 0.1f);

    // Disabled with the title, the light keeps its last range.
    flicker->SetEnabled(false);
    float held = light->range;
    engine.RunSeconds(1);
    EXPECT_EQ(light->range, held);
}

TEST_F(TitleLightTest, NoiseStaysInsideItsBoundsAndTheSeedComesFromZeroToHundred) {
    engine.random.Script({0.25});
    PerlinNoiseGenerator g(3, 5, 2);
    // The scripted 0.25 is scaled to the range 0 to 100, giving 25.
    EXPECT_FLOAT_EQ(g._seed, 25);
    EXPECT_EQ(g._min, 3);
    EXPECT_EQ(g._max, 5);
    EXPECT_EQ(g._rateOfChange, 2);
    for (float x = -10; x < 10; x += 0.37f) {
        EXPECT_GE(g.GetNoise(x), 3);
        EXPECT_LE(g.GetNoise(x), 5);
        EXPECT_GE(g.GetNoise(x, x * 0.5f), 3);
        EXPECT_LE(g.GetNoise(x, x * 0.5f), 5);
    }
    // Over time is the same as at the time, and the seed shifts the one-argument form only.
    engine.RunSeconds(1.3f);
    EXPECT_EQ(g.GetNoise(), g.GetNoise(Time::time()));
    PerlinNoiseGenerator other = g;
    // The seeds now differ, 60 against 25, yet the two-argument form must agree exactly.
    other.SetSeed(60);
    EXPECT_EQ(other.GetNoise(1.7f, 2.1f), g.GetNoise(1.7f, 2.1f));
}

}  // namespace
