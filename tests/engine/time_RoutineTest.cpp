// Step routines: when each step runs, what stops them, and frame time and the time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/TimeScale.h"
#include "engine/time/Wait.h"
#include "tests/engine/core_fixture.h"

namespace {

// Checks when routines resume and what ends them, using small routines that leave a trace in their
// host's fields. A test starts one through StartCoroutine, which runs it up to its first wait,
// then steps the engine and compares the trace with the expected frames or sums. Frame numbers,
// markers and counters are chosen so that a resume that is late, early or missing changes the
// result. The last test checks the clock values directly.
struct Host : Behaviour {
    std::vector<int64_t> frames;  // frame of each step
    int counter = 0;
    bool flag = false;
    // No test assigns this, so Reach and Failing throw RefEmptyError when they go through it.
    Ref<GameObject> target;

    // At scale 1 the 0.2 s wait takes 12 frames of 1/60 s; at scale 0.2 each frame counts for a
    // fifth, so it takes 60. The two tiny waits then add one frame each.
    Routine Steps() {
        frames.push_back(Time::frameCount());
        co_await Wait(0.2f);
        frames.push_back(Time::frameCount());
        co_await Wait(0.0001f);
        frames.push_back(Time::frameCount());
        co_await Wait(0.0f);
        frames.push_back(Time::frameCount());
    }
    Routine Realtime() {
        frames.push_back(Time::frameCount());
        co_await WaitRealtime(0.2f);
        frames.push_back(Time::frameCount());
    }
    // Adds before it waits, so starting it counts once immediately. It has no exit of its own and
    // runs until something stops it; with a wait of 0 it adds once per frame.
    Routine Count(int step, float wait) {  // parameters are copied into the routine
        for (;;) {
            counter += step;
            co_await Wait(wait);
        }
    }
    // Entry and exit leave different markers, 100 + n and 200 + n, so the order relative to the
    // parent's 1, 2 and 3 can be read from one list.
    Routine Child(int n) {
        frames.push_back(100 + n);
        co_await NextFrame();
        frames.push_back(200 + n);
    }
    Routine Parent() {
        frames.push_back(1);
        co_await Child(7);
        frames.push_back(2);
        co_await Child(8);
        frames.push_back(3);
    }
    Routine WaitForFlag() {
        // A named local lives in the routine's own frame, so the condition stays valid across the
        // wait.
        auto raised = [this] { return flag; };
        co_await Until(raised);
        frames.push_back(Time::frameCount());
    }
    Routine Reach() {
        counter = 1;
        co_await NextFrame();
        target->SetActive(false);  // empty by now
        counter = 2;
    }
    Routine Failing() {
        co_await NextFrame();
        target->SetActive(false);
    }
    // The child throws a frame after it was started, so the exception has to come out of the
    // co_await here for the handler to see it.
    Routine CatchChild() {
        try {
            co_await Failing();
        } catch (const RefEmptyError&) {
            counter = 99;
        }
    }
    Routine HideSelf() {
        counter = 1;
        co_await NextFrame();
        gameObject()->SetActive(false);
        counter = 2;  // runs: the stop takes effect at the next wait
        co_await NextFrame();
        counter = 3;
    }
};

class Routines : public EngineTest {
protected:
    Ref<Host> MakeHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }
};

}  // namespace

TEST_F(Routines, WaitsResumeOnTheFirstFrameTheirTimeHasPassed) {
    struct Case {
        float scale;
        std::vector<int64_t> frames;
    };
    // Fixed 1/60 s frames; the routine starts before frame 1. A wait shorter than a frame lasts one frame.
    const Case cases[] = {{1.0f, {0, 12, 13, 14}}, {0.2f, {0, 60, 61, 62}}};
    for (const auto& c : cases) {
        // A new engine per case starts the frame count at 0 again, which the expected lists rely
        // on.
        Engine e;
        TimeScale::Set(c.scale, "test");
        auto h = MakeHost();
        h->StartCoroutine(h->Steps());
        e.RunFrames(70);
        EXPECT_EQ(h->frames, c.frames) << "time scale " << c.scale;
    }
}

TEST_F(Routines, RealtimeWaitsIgnoreTheTimeScale) {
    TimeScale::Set(0.2f);
    auto h = MakeHost();
    h->StartCoroutine(h->Realtime());
    // A scaled wait would need 60 frames and leave only the first entry after these 20.
    engine.RunFrames(20);
    EXPECT_EQ(h->frames, (std::vector<int64_t>{0, 12}));
}

TEST_F(Routines, TheFirstStepRunsBeforeStartCoroutineReturns) {
    auto h = MakeHost();
    h->StartCoroutine(h->Count(5, 1.0f));
    EXPECT_EQ(h->counter, 5);
    // One second is 60 frames: 59 must not be enough, and the next one must be.
    engine.RunFrames(59);
    EXPECT_EQ(h->counter, 5);
    engine.Step();
    EXPECT_EQ(h->counter, 10);
}

TEST_F(Routines, NestedRoutinesRunInsideTheirParent) {
    auto h = MakeHost();
    h->StartCoroutine(h->Parent());
    EXPECT_EQ(h->frames, (std::vector<int64_t>{1, 107}));
    engine.Step();
    // A single frame finishes the first child, resumes the parent and starts the second child;
    // handing over between them costs no extra frame.
    EXPECT_EQ(h->frames, (std::vector<int64_t>{1, 107, 207, 2, 108}));
    engine.Step();
    EXPECT_EQ(h->frames, (std::vector<int64_t>{1, 107, 207, 2, 108, 208, 3}));
}

TEST_F(Routines, UntilResumesInTheFrameItsConditionHolds) {
    auto h = MakeHost();
    h->StartCoroutine(h->WaitForFlag());
    // Frames 1 to 3 pass with the flag down, so the resume is recorded as frame 4.
    engine.RunFrames(3);
    EXPECT_TRUE(h->frames.empty());
    h->flag = true;
    engine.Step();
    EXPECT_EQ(h->frames, std::vector<int64_t>{4});
}

TEST_F(Routines, SeveralCopiesRunAtOnceAndStopByHandleOrName) {
    auto h = MakeHost();
    RoutineHandle a = h->StartCoroutine(h->Count(1, 0));
    h->StartCoroutine(h->Count(10, 0));
    EXPECT_EQ(h->counter, 11);
    engine.Step();
    EXPECT_EQ(h->counter, 22);
    h->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    engine.Step();
    // Only the copy adding 10 is left: 22 + 10.
    EXPECT_EQ(h->counter, 32);

    // The name stands for a factory, not one routine, so each start gets its own copy. Both add
    // 100 before returning: 32 + 200 = 232.
    h->DefineRoutine("Tick", [h] { return h->Count(100, 0); });
    h->StartCoroutine("Tick");
    h->StartCoroutine("Tick");
    EXPECT_EQ(h->counter, 232);
    h->StopCoroutine("Tick");  // both by-name copies, not the by-handle one
    engine.Step();
    EXPECT_EQ(h->counter, 242);
    h->StopAllCoroutines();
    engine.Step();
    EXPECT_EQ(h->counter, 242);

    expectFaults = true;
    EXPECT_FALSE(h->StartCoroutine("Nope"));
    EXPECT_TRUE(Debug::CapturedContains("Nope"));
}

TEST_F(Routines, DeactivatingTheOwnerStopsItsRoutinesForGood) {
    auto parent = GameObject::Create("Panel");
    auto h = GameObject::Create("Entry", parent->transform())->AddComponent<Host>();
    RoutineHandle r = h->StartCoroutine(h->Count(1, 0));
    // The routine's owner is the child, so this also covers an object that goes inactive only
    // through its parent.
    parent->SetActive(false);
    EXPECT_FALSE(r.IsRunning());
    engine.RunFrames(3);
    parent->SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(h->counter, 1);
    // Merely disabling the behaviour does not stop them.
    h->StartCoroutine(h->Count(1, 0));
    // The second start brings the counter from 1 to 2, and the two frames after disabling add the
    // rest.
    h->SetEnabled(false);
    engine.RunFrames(2);
    EXPECT_EQ(h->counter, 4);
}

TEST_F(Routines, DestroyingTheOwnerStopsItsRoutinesAtTheFrameEnd) {
    auto h = MakeHost();
    h->StartCoroutine(h->Count(1, 0));
    Destroy(h->gameObject());
    engine.Step();  // still resumes in this frame
    EXPECT_EQ(h.get(), nullptr);
    engine.RunFrames(3);
    SUCCEED();  // no resume of a freed frame (the sanitizers watch this)
}

TEST_F(Routines, ARoutineHostedElsewhereOutlivesTheObjectItBelongsTo) {
    auto host = MakeHost("CityManager");
    auto owner = MakeHost("Dialog");
    Host* raw = owner.get();
    // Count works on the dialog's fields through a plain this pointer, while the city manager
    // decides how long it runs. Destroying the dialog empties its refs but does not stop the
    // routine.
    host->StartCoroutine(raw->Count(1, 0));  // the dialog's routine runs on the city manager
    Destroy(owner->gameObject());
    engine.RunFrames(3);
    EXPECT_FALSE(owner);
    SUCCEED();  // the dialog's fields stay valid memory while the routine runs
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    expectFaults = true;
    auto h = MakeHost();
    h->gameObject()->SetActive(false);
    RoutineHandle r = h->StartCoroutine(h->Count(1, 0));
    EXPECT_FALSE(r);
    // Calling Count only creates the routine; its body waits for a successful start, so a refused
    // one leaves no trace.
    EXPECT_EQ(h->counter, 0);
    EXPECT_TRUE(Debug::CapturedContains("not active"));
}

TEST_F(Routines, AnEmptyRefEndsOnlyThatRoutine) {
    expectFaults = true;
    auto h = MakeHost();
    auto other = MakeHost("Other");
    other->StartCoroutine(other->Count(1, 0));
    RoutineHandle r = h->StartCoroutine(h->Reach());
    engine.Step();
    EXPECT_EQ(h->counter, 1);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(faults.size(), 1u);
    engine.Step();
    // The other routine added 1 at its start and in both frames, including the one in which Reach
    // failed.
    EXPECT_EQ(other->counter, 3);
}

TEST_F(Routines, AFailureInANestedRoutineReachesItsParent) {
    auto h = MakeHost();
    h->StartCoroutine(h->CatchChild());
    engine.Step();
    EXPECT_EQ(h->counter, 99);
    // An exception caught by the parent counts as handled and is not reported as a fault.
    EXPECT_TRUE(faults.empty());
}

TEST_F(Routines, ARoutineThatHidesItsOwnObjectStopsAtItsNextWait) {
    auto h = MakeHost();
    h->StartCoroutine(h->HideSelf());
    engine.RunFrames(3);
    // The value 2 shows the rest of the step ran after hiding; 3 would mean it was resumed once
    // more.
    EXPECT_EQ(h->counter, 2);
}

TEST_F(Routines, WaitForEndsWhenTheOtherRoutineEnds) {
    struct Waiter : Behaviour {
        RoutineHandle other;
        bool done = false;
        Routine Go() {
            co_await WaitFor(other);
            done = true;
        }
    };
    auto h = MakeHost();
    auto w = GameObject::Create("W")->AddComponent<Waiter>();
    // The handle must be set before Go starts, because Go reads it in its first step.
    w->other = h->StartCoroutine(h->Child(1));
    w->StartCoroutine(w->Go());
    EXPECT_FALSE(w->done);
    engine.RunFrames(2);
    EXPECT_TRUE(w->done);
}

TEST_F(Routines, FrameTimeAndTheOneTimeScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    engine.Step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    TimeScale::Set(0.1f, "hit stop");
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);  // from the next frame on
    engine.Step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f / 60);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    TimeScale::Set(0.4f, "break pulse");
    // The last change before a frame wins, so 0.4 never reaches a frame.
    TimeScale::Reset();
    engine.Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 3);
    // The three frames ran at scales 1, 0.1 and 1, which gives 2.1 frames of scaled time against 3
    // unscaled.
    EXPECT_NEAR(Time::time(), (2.0f + 0.1f) / 60, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 3.0f / 60, 1e-6);
    engine.Frame(5.0f);  // a long hitch counts as at most a third of a second
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3);
}
