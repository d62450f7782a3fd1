// The seeded monkey over the real game from the title: random taps, long presses, back keys and waits for
// 10,000 frames find no handler fault, no leak, no lock that is never released and no screen without a live
// button. `make monkey` runs the same monkey for longer through the game binary. Planted faults show that
// each kind of fault stops the run with what led to it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Game.h"
#include "app/Monkey.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/CanvasScaleManager.h"

namespace {
class MonkeyRun : public ::testing::Test {
protected:
    void SetUp() override {
        options.saveDir =
            (std::filesystem::temp_directory_path() / ("sv-scenario-monkey-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
        std::filesystem::remove_all(options.saveDir);
    }
    void TearDown() override { std::filesystem::remove_all(options.saveDir); }

    MonkeyOptions options;
};

}  // namespace

TEST_F(MonkeyRun, PlaysTenThousandFramesFromTheTitleWithoutAFault) {
    options.frames = 10000;
    options.seed = 42;
    MonkeyResult result = Monkey(options).Run();
    EXPECT_TRUE(result.ok) << result.Report();
    EXPECT_EQ(result.framesRun, options.frames);
    // It got past the title and the slot screen into play, and its legs from further on in the story took it
    // into the dungeon and the chase.
    EXPECT_TRUE(result.tapped.count("UiStartButton")) << result.Report();
    EXPECT_TRUE(result.tapped.count("EventButton")) << result.Report();
    for (const char* screen : {"title", "town", "battle", "dungeon", "chase"})
        EXPECT_TRUE(result.screens.count(screen)) << screen << "\n" << result.Report();
    EXPECT_GT(result.peakKb, 0) << result.Report();
}

TEST_F(MonkeyRun, AFailedHandlerStopsTheRunWithTheTapThatRanIt) {
    options.frames = 3000;
    options.seed = 2;
    options.checkLeaks = false;
    options.onStart = [](Game& game) {
        // The start button shows once the title has loaded.
        game.engine().AddSystem(FramePhase::AfterLateUpdate, "MonkeyTestFault", [planted = false]() mutable {
            Ref<GameObject> start = GameObject::Find("UiStartButton");
            if (planted || !start) return;
            planted = true;
            start->GetComponent<Button>()->onClick.AddListener([] {
                Ref<GameObject> gone;
                (void)gone->name;
            });
        });
    };
    MonkeyResult result = Monkey(options).Run();
    ASSERT_FALSE(result.ok);
    EXPECT_NE(result.failure.find("a handler failed"), std::string::npos) << result.Report();
    // The tap that reached the button is the last action (the start button takes taps all over the title).
    ASSERT_FALSE(result.lastActions.empty());
    EXPECT_EQ(result.lastActions.back().what.rfind("tap", 0), 0u) << result.Report();
    EXPECT_NE(result.failure.find("UiStartButton"), std::string::npos) << result.Report();
    EXPECT_LT(result.framesRun, options.frames);
}

TEST_F(MonkeyRun, InputThatStaysLockedFailsAfterThirtySecondsOfGameTime) {
    struct Case {
        const char* name;
        void (*plant)();
        const char* failure;
    } cases[] = {
        // Something in front of every button takes every tap.
        {"covered",
         [] {
             if (GameObject::Find("MonkeyTestWall")) return;
             auto wall = MakeScreenCanvas("MonkeyTestWall", 30000);
             auto cover = wall.Child<RectTransform>("MonkeyTestCover");
             UiKit::Stretch(cover);
             cover.Add<Image>()->color = Color::clear();
         },
         "stuck input lock"},
        // No button or touch area is live.
        {"no button",
         [] {
             for (const Ref<Selectable>& b : GameObject::FindObjectsOfType<Selectable>(true)) b->interactable = false;
             for (const Ref<EventTrigger>& t : GameObject::FindObjectsOfType<EventTrigger>(true)) t->SetEnabled(false);
         },
         "soft-lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(options.saveDir);
        options.frames = 4000;
        options.seed = 3;
        options.checkLeaks = false;
        options.backKey = false;             // the back key on the title would quit and start a fresh game
        options.legFrames = options.frames;  // one leg: a fresh start would lift the lock
        options.onStart = [&c](Game& game) {
            // Planted again every frame, so nothing the game does lifts it.
            game.engine().AddSystem(FramePhase::AfterLateUpdate, "MonkeyTestLock", [&c] { c.plant(); });
        };
        MonkeyResult result = Monkey(options).Run();
        ASSERT_FALSE(result.ok) << result.Report();
        EXPECT_NE(result.failure.find(c.failure), std::string::npos) << result.Report();
        // Thirty seconds from the start, give or take the check's step.
        EXPECT_GE(result.framesRun, 1800);
        EXPECT_LE(result.framesRun, 1800 + 20);
    }
}
