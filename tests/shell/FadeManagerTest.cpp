/*
 * Runs screen wipes on a simulated engine and checks how long they live, what they cover, how
 * their bars move and what they sound like. Each test creates a wipe from its template under a
 * shared canvas, starts it with Fade and then advances game time by frames or seconds. Bar speeds
 * come from the engine's random source, which the tests script to pin both ends of a range. Sounds
 * go to a recording backend that the fixture installs and removes. Because timing moves in whole
 * frames, the checks allow a few frames of slack.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "shell/FadeManager.h"
#include "shell/GameManager.h"
#include "shell/GameTemplates.h"
#include "tests/engine/core_fixture.h"

namespace {

using T = EFADETYPE;
constexpr float kFrame = 1.0f / 60.0f;

class WipeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The backend and the templates must be in place before the first wipe, since NewWipe
        // looks its template up by name and Fade may play a sound.
        Audio::Install(&sound);
        RegisterGameTemplates();
        canvas = GameObject::Create<RectTransform>("CityCanvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // Takes the backend out of use while the sound member still exists.
        Audio::Install(nullptr);
        EngineTest::TearDown();
    }
    Ref<FadeManager> NewWipe() {
        Ref<GameObject> go = Instantiate(Template(FadeManager::kTemplateName), canvas->transform());
        return ComponentOf<FadeManager>(go);
    }
    // Seconds of game time until the wipe's object is gone.
    float Lifetime(Ref<FadeManager> fm) {
        // Holds the object itself, because the reference turns false once the object is destroyed,
        // and that is the end being timed. The limit of 60 * 20 keeps a wipe that never ends from
        // hanging the test.
        Ref<GameObject> go(fm->gameObject());
        double start = Time::timeAsDouble();
        EXPECT_TRUE(engine.RunUntil([&] { return !go; }, 60 * 20));
        return static_cast<float>(Time::timeAsDouble() - start);
    }
    static float PanelAlpha(const FadeManager& fm) { return fm.BlackPanel->GetComponent<CanvasGroup>()->alpha; }
    // Seven upper and six under bars, thirteen in all. The scripted draws in the sweep test must
    // match this count.
    std::vector<Ref<GameObject>> Bars(const FadeManager& fm) {
        return {fm.upper_1, fm.upper_2, fm.upper_3, fm.upper_4, fm.upper_5, fm.upper_6, fm.upper_7,
                fm.under_1, fm.under_2, fm.under_3, fm.under_4, fm.under_5, fm.under_6};
    }

    NullAudioBackend sound;
    Ref<GameObject> canvas;
};

TEST_F(WipeTest, EachWipeDestroysItselfWhenItsLifetimeIsOver) {
    struct Case {
        const char* what;
        bool fadeblackflg, blackandfade;
        float wait;
        float lifetime;
        float slack;  // one frame per chained wait
    };
    // A black panel on its own adds its wait to the lifetime: 0.5 + 4.05 = 4.55 seconds, or 4.05
    // with no wait. When the bars run too, the 2 seconds of the bars hold.
    const Case cases[] = {
        {"bars", false, false, 0.5f, 2.0f, kFrame},
        {"black panel", true, false, 0.5f, 0.5f + 4.05f, 3 * kFrame},
        {"black panel, no wait", true, false, 0.0f, 4.05f, 3 * kFrame},
        {"bars and black panel", true, true, 0.5f, 2.0f, kFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<FadeManager> fm = NewWipe();
        ASSERT_TRUE(fm);
        fm->Fade(T::EVENTIN, c.fadeblackflg, c.wait, false, c.blackandfade);
        float lived = Lifetime(fm);
        // The small tolerance absorbs float rounding. Upwards, a chained wait can overrun by up to
        // a frame, hence the slack.
        EXPECT_GE(lived, c.lifetime - 1e-4f);
        EXPECT_LE(lived, c.lifetime + c.slack + 1e-4f);
    }
}

TEST_F(WipeTest, BlackPanelIsClearAtCreationAndForcedBlackAtOnce) {
    Ref<FadeManager> forced = NewWipe();
    EXPECT_EQ(PanelAlpha(*forced), 0.0f);
    // The fourth argument forces the panel black within the call, before any frame has run.
    forced->Fade(T::EVENTIN, true, 0.3f, true, false);
    EXPECT_EQ(PanelAlpha(*forced), 1.0f);
    EXPECT_TRUE(forced->Canvas->overrideSorting);
    EXPECT_EQ(forced->Canvas->sortingOrder, 5);
    // Covering the screen, it still lets every tap through to what is behind.
    EXPECT_EQ(EventSystem::RaycastTop({0, 0}), nullptr);

    Ref<FadeManager> soft = NewWipe();
    soft->Fade(T::EVENTIN, true, 0.3f, false, false);
    EXPECT_EQ(PanelAlpha(*soft), 0.0f);
    // After one frame the unforced panel is part way through its fade, and 0.1 seconds later it is
    // fully black.
    engine.Step();
    EXPECT_GT(PanelAlpha(*soft), 0.0f);
    EXPECT_LT(PanelAlpha(*soft), 1.0f);
    engine.RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(PanelAlpha(*soft), 1.0f);
    // Held for wait + 0.05 s, then clear again within 0.1 s.
    engine.RunSeconds(0.3f + 0.05f + 0.1f + 2 * kFrame);
    EXPECT_FLOAT_EQ(PanelAlpha(*soft), 0.0f);
}

TEST_F(WipeTest, LineTurnsAndBarsSweepWithinTheTypesDurations) {
    struct Case {
        T type;
        float angle;
        float shortest, longest;
    };
    // The value 7 stands for a type without a turn of its own: the line stays at 0 degrees and the
    // bars use the 0.5 to 0.9 range.
    const Case cases[] = {
        {T::BATTLEIN, 315, 0.5f, 0.9f}, {T::BATTLEOUT, 45, 0.5f, 0.9f},   {T::EVENTIN, 315, 0.5f, 0.9f},
        {T::EVENTOUT, 45, 0.5f, 0.9f},  {T::DUNGEONMOVE, 90, 0.3f, 0.6f}, {static_cast<T>(7), 0, 0.5f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Every bar takes the longest sweep of its type: the first draw of the range's top end.
        engine.random.Script({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        Ref<FadeManager> fm = NewWipe();
        fm->Fade(c.type, false, 0, false, false);
        EXPECT_NEAR(fm->LINE->transform()->localEulerAngles().z, c.angle, 1e-3f);
        // No draw is left, so Fade has taken one for each of the thirteen bars by the time it
        // returns.
        EXPECT_EQ(engine.random.scriptedLeft(), 0u);

        // Two frames before the longest sweep ends no bar may have arrived; three frames on, one
        // past the end, all must have. For a 0.9 second sweep that is about 0.867 and 0.917.
        engine.RunSeconds(c.longest - 2 * kFrame);
        for (const auto& bar : Bars(*fm)) EXPECT_LT(std::fabs(bar->transform()->localPosition.y), 2800.0f);
        engine.RunSeconds(3 * kFrame);
        for (const auto& bar : Bars(*fm)) {
            SCOPED_TRACE(bar->name);
            // Upper bars finish at the bottom, -2800, and under bars at the top, 2800, so the two
            // sets cross.
            bool upper = bar->name.rfind("upper_", 0) == 0;
            EXPECT_FLOAT_EQ(bar->transform()->localPosition.y, upper ? -2800.0f : 2800.0f);
            EXPECT_EQ(bar->transform()->localPosition.z, 0.0f);
        }
        engine.random.ClearScript();
        // Lets this wipe live out its 2 seconds before the next case creates another.
        engine.RunSeconds(2);
    }
    // The shortest draws of the range's bottom end.
    engine.random.Script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Ref<FadeManager> fm = NewWipe();
    fm->Fade(T::DUNGEONMOVE, false, 0, false, false);
    engine.RunSeconds(0.3f + kFrame);
    for (const auto& bar : Bars(*fm)) EXPECT_FLOAT_EQ(std::fabs(bar->transform()->localPosition.y), 2800.0f);
}

TEST_F(WipeTest, BattleInSoundIsSilentWhenMutedUnlessPressMode) {
    auto gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    struct Case {
        T type;
        bool mute, press;
        int plays;
        float volume;
    };
    // Muting doesn't skip the sound; it plays at volume 0. Press mode overrides the mute and
    // brings the volume back to 1. The other two types play nothing, so their volume isn't
    // compared.
    const Case cases[] = {
        {T::BATTLEIN, false, false, 1, 1},  {T::BATTLEIN, true, false, 1, 0},     {T::BATTLEIN, true, true, 1, 1},
        {T::BATTLEOUT, false, false, 0, 0}, {T::DUNGEONMOVE, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Forgets the plays of earlier cases, so the count belongs to this wipe.
        sound.Clear();
        gm->MUTEFLG = c.mute;
        gm->PRESSMODE = c.press;
        Ref<FadeManager> fm = NewWipe();
        fm->Fade(c.type, false, 0, false, false);
        auto plays = sound.PlaysOf("FadeInSE");
        // Must stop the test on a mismatch, because plays[0] is read next.
        ASSERT_EQ(static_cast<int>(plays.size()), c.plays);
        if (c.plays) {
            EXPECT_EQ(plays[0].volume, c.volume);
        }
    }
}

}  // namespace
