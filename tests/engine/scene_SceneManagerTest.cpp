// Scene loading: progress, replacement of the scene, objects kept through loads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Wait.h"
#include "tests/engine/core_fixture.h"

namespace {
// Drives scene loading frame by frame against two registered scenes and checks what the load
// reports and which objects are left. The fixture registers builders for "Title" and "Main" and
// starts each test in "Title". A test then starts an async load, runs engine frames, and reads the
// operation's progress and the objects found by name. Loader records progress from inside a
// routine, and it keeps the operation in a field so the test can still read it after the routine
// has ended.
struct Loader : Behaviour {
    std::vector<float> progress;
    bool done = false;
    AsyncOperation op;
    Routine Load() {
        op = SceneManager::LoadSceneAsync("Main");
        while (!op.isDone()) {
            progress.push_back(op.progress());
            co_await NextFrame();
        }
        // The loop has already seen the operation finish, so this wait must not block on a
        // completed load.
        co_await op;
        done = true;
    }
};
}  // namespace

class Scenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("Title", [] { GameObject::Create("TitleManager"); });
        SceneManager::Register("Main", [] {
            GameObject::Create("MainManager");
            GameObject::Create("CityManager");
        });
        SceneManager::LoadScene("Title");
    }
};

TEST_F(Scenes, LoadingReplacesTheSceneButKeepsObjectsMarkedToSurvive) {
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Title");
    auto shell = GameObject::Create("GameManager");
    auto part = GameObject::Create("AudioSource", shell->transform());
    DontDestroyOnLoad(part);  // keeps its whole tree
    auto title = GameObject::Find("TitleManager");
    ASSERT_TRUE(title);
    auto loader = shell->AddComponent<Loader>();
    // The routine must live on the surviving tree; hosted on a Title object, it would stop at the
    // switch and never set done.
    loader->StartCoroutine(loader->Load());
    EXPECT_EQ(loader->progress, std::vector<float>{0.0f});
    // Samples come from the start and frames 1 to 4; the load is finished by the next check. The
    // list is compared exactly, without a float tolerance.
    engine.RunFrames(6);
    EXPECT_TRUE(loader->done);
    // 0.3 per frame while loading, held at 0.9 until the switch.
    EXPECT_EQ(loader->progress, (std::vector<float>{0.0f, 0.0f, 0.3f, 0.6f, 0.9f}));
    EXPECT_FLOAT_EQ(loader->op.progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
    EXPECT_FALSE(title);
    EXPECT_TRUE(shell);
    EXPECT_TRUE(part);
    EXPECT_EQ(shell->scene().name, "DontDestroyOnLoad");
    EXPECT_TRUE(GameObject::Find("MainManager"));
    EXPECT_EQ(GameObject::Find("CityManager")->scene().name, "Main");
}

TEST_F(Scenes, ActivationCanBeHeldAtNinetyPercent) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Main");
    op.SetAllowSceneActivation(false);
    // Ten frames are more than the whole unheld load takes above, so only the hold can explain
    // 0.9.
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_TRUE(GameObject::Find("TitleManager"));
    op.SetAllowSceneActivation(true);
    engine.Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(GameObject::Find("TitleManager"));
}

TEST_F(Scenes, AnUnknownSceneIsReportedAndNothingIsReplaced) {
    expectFaults = true;
    AsyncOperation op = SceneManager::LoadSceneAsync("Nowhere");
    // Done does not mean loaded: a loop on isDone() ends at once here, and only progress, 0
    // instead of 1, tells the failure apart.
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 0.0f);
    EXPECT_TRUE(Debug::CapturedContains("Nowhere"));
    engine.RunFrames(5);
    EXPECT_TRUE(GameObject::Find("TitleManager"));
}
