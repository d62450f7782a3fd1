// Tweens: values over time per ease, callbacks, kill and complete, takeover, ownership, every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TimeScale.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/Tween.h"
#include "tests/engine/core_fixture.h"

namespace {
// The tests ask for their own frames, so a tween can be examined at a chosen moment: at 1/60 s a
// frame, RunFrames(15) is a quarter of a second.
class Tweens : public EngineTest {
protected:
    // Hands back the transform because most tweens here act on it; a test that needs the object
    // itself goes through gameObject().
    Ref<Transform> Make(const char* name = "Obj") { return GameObject::Create(name)->transform(); }
};
}  // namespace

// Out-quad is 1 - (1 - t)^2, so t = 0.25 gives 1 - 0.5625 = 0.4375, or 43.75 of 100. In-circ is 1
// - sqrt(1 - t^2), so t = 0.5 gives 1 - 0.8660, or 13.3975.
TEST_F(Tweens, ValueAtChosenFramesFollowsTheEase) {
    struct Case {
        Ease ease;
        float at15, at30, at45;
    };
    // 0 -> 100 over 1 s at 1/60 s frames: frames 15, 30, 45 are t = 0.25, 0.5, 0.75.
    const Case cases[] = {
        {Ease::Linear, 25.0f, 50.0f, 75.0f},
        {Ease::Unset, 43.75f, 75.0f, 93.75f},  // the default, out-quad
        {Ease::InCirc, 3.1754f, 13.3975f, 33.8562f},
    };
    for (const auto& c : cases) {
        // This engine must exist before the object and the tween are made, because it is e, not
        // the fixture's engine, whose frames drive them.
        Engine e;
        auto t = Make();
        int completions = 0;
        Tween::LocalMoveX(t, 100, 1.0f).SetEase(c.ease).OnComplete([&] { ++completions; });
        e.RunFrames(15);
        EXPECT_NEAR(t->localPosition.x, c.at15, 0.01f);
        e.RunFrames(15);
        EXPECT_NEAR(t->localPosition.x, c.at30, 0.01f);
        e.RunFrames(15);
        EXPECT_NEAR(t->localPosition.x, c.at45, 0.01f);
        // Three quarters of the way through, the completion callback must not have run yet.
        EXPECT_EQ(completions, 0);
        e.RunFrames(15);
        EXPECT_FLOAT_EQ(t->localPosition.x, 100.0f);
        // The count is read half a second past the end, so a callback repeated on later frames
        // would show up as more than 1.
        e.RunFrames(30);
        EXPECT_EQ(completions, 1);
    }
}

// Three equal tweens are stopped at the same half-way frame in three ways. A plain Kill leaves the
// value at 50 and skips the callback, while Complete and Kill(true) both put the value at 100 and
// run the callback once.
TEST_F(Tweens, KillStopsWhereItIsCompleteJumpsToTheEnd) {
    auto a = Make("A"), b = Make("B"), c = Make("C");
    int doneA = 0, doneB = 0, doneC = 0;
    Tweener ta = Tween::LocalMove(a, {100, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
    Tweener tb = Tween::LocalMove(b, {100, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++doneB; });
    Tweener tc = Tween::LocalMove(c, {100, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++doneC; });
    engine.RunFrames(30);
    ta.Kill();
    tb.Complete();
    tc.Kill(true);
    // Kept to compare with the place one second later: had the tween gone on, the object would
    // have reached 100.
    float aAt = a->localPosition.x;
    EXPECT_NEAR(aAt, 50.0f, 0.01f);
    EXPECT_FLOAT_EQ(b->localPosition.x, 100.0f);
    EXPECT_FLOAT_EQ(c->localPosition.x, 100.0f);
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(a->localPosition.x, aAt);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(doneC, 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    ta.Complete();  // a dead handle does nothing
    EXPECT_EQ(doneA, 0);
}

// The takeover goes by object and property: the second move ends the first, while the scale on the
// same transform leaves the move alone.
TEST_F(Tweens, ALaterTweenOnTheSamePropertyTakesItOver) {
    auto t = Make();
    int first = 0;
    Tweener a = Tween::LocalMove(t, {100, 0, 0}, 1).OnComplete([&] { ++first; });
    engine.RunFrames(10);
    Tween::LocalMove(t, {-50, 0, 0}, 0.5f);
    Tween::Scale(t, 2, 0.5f);  // another property runs beside it
    // Asked before another frame runs, so the old handle must already be dead once the new tween
    // has been made.
    EXPECT_FALSE(a.IsActive());
    // Two seconds, longer than the first tween's one, so its end value or its callback would show
    // here if it had survived.
    engine.RunFrames(120);
    EXPECT_FLOAT_EQ(t->localPosition.x, -50.0f);
    EXPECT_FLOAT_EQ(t->localScale.x, 2.0f);
    EXPECT_EQ(first, 0);
}

// Both ways of owning a tween are covered: the move belongs to a transform and the counter to a
// game object, and destroying the object must end the two of them without a completion callback.
TEST_F(Tweens, ATweenDiesWithItsObject) {
    auto t = Make();
    int done = 0;
    Tweener tw = Tween::LocalMove(t, {100, 0, 0}, 1).OnComplete([&] { ++done; });
    auto counter = Tween::Counter(t->gameObject(), 0, 10, 1, false, [&](const std::string&) {});
    engine.RunFrames(10);
    Destroy(t->gameObject());
    // One frame is run between Destroy and the checks, so the destruction has a frame in which to
    // take effect.
    engine.Step();
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(counter.IsActive());
    // With the 11 frames already run this makes 81, past the 60 the tweens would have lasted, so a
    // late completion would be counted.
    engine.RunFrames(70);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tween::PlayingCount(), 0);
}

// The relative target is worked out when the delay ends: 100 + 10 = 110. A start read when the
// tween was made would have ended at 0 + 10 = 10 instead.
TEST_F(Tweens, DelayedTweensStartFromWhereTheObjectIsWhenTheDelayEnds) {
    auto t = Make();
    Tween::LocalMoveX(t, 10, 0.5f).SetDelay(0.5f).SetRelative().SetEase(Ease::Linear);
    // Fifteen frames are 0.25 s, half of the delay, so the object is moved while the tween is
    // still waiting.
    engine.RunFrames(15);
    t->localPosition.x = 100;  // moved during the delay
    engine.RunFrames(75);
    EXPECT_FLOAT_EQ(t->localPosition.x, 110.0f);
}

TEST_F(Tweens, LoopsAndUnscaledTime) {
    auto yoyo = Make("Yoyo"), realtime = Make("Realtime"), scaled = Make("Scaled");
    // Two yoyo loops of half a second: the first goes from 0 to 10, the second comes back from 10
    // to 0.
    Tween::LocalMoveX(yoyo, 10, 0.5f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    TimeScale::Set(0);
    // SetUpdate(true) makes this tween run on unscaled time, so it finishes while the time scale
    // is 0; the other two must stay where they are.
    Tween::LocalMoveX(realtime, 10, 0.5f).SetUpdate(true);
    Tween::LocalMoveX(scaled, 10, 0.5f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(realtime->localPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(scaled->localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(yoyo->localPosition.x, 0.0f);
    // The yoyo tween spent no time during the pause, so 30 frames from here bring it to its
    // turning point and 30 more to its start.
    TimeScale::Reset();
    engine.RunFrames(30);
    EXPECT_NEAR(yoyo->localPosition.x, 10.0f, 0.01f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(yoyo->localPosition.x, 0.0f);  // back where it began
}

// The timeline is: both moves from 0 to 0.5 s, the pause up to 1.0 s, the callback there, then the
// scale up to 1.5 s. Join starts its part together with the one before it; Append waits for what
// came earlier.
TEST_F(Tweens, SequencesPlayTheirPartsInOrder) {
    auto t = Make();
    std::vector<std::string> log;
    Sequence s = Tween::NewSequence();
    s.Append(Tween::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); }))
        .Join(Tween::LocalMoveY(t, 20, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("cb"); })
        .Append(Tween::Scale(t, 3, 0.5f).SetEase(Ease::Linear));
    // The sequence's own callback comes after the last part has ended, which is why "end" must be
    // the last entry in the log.
    s.OnComplete([&] { log.push_back("end"); });
    engine.RunFrames(15);
    EXPECT_NEAR(t->localPosition.x, 5.0f, 0.01f);
    EXPECT_NEAR(t->localPosition.y, 10.0f, 0.01f);
    // Frame 35 is about 0.58 s, inside the pause: the x move has ended and logged itself, but
    // neither the callback nor the scale has begun.
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(t->localPosition.x, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
    EXPECT_FLOAT_EQ(t->localScale.x, 1.0f);
    engine.RunFrames(40);  // 1.25 s: half way through the scale, whose start was read when it was reached
    EXPECT_NEAR(t->localScale.x, 2.0f, 0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb"}));
    // Frame 95 is about 1.58 s, just past the sequence's 1.5 s.
    engine.RunFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb", "end"}));
    EXPECT_FLOAT_EQ(t->localScale.x, 3.0f);
}

TEST_F(Tweens, ALoopingSequenceFinishesEveryLoopAFrameCrosses) {
    // 0.1 s move to x = 10, then a callback at the end. Each loop is shorter than one (capped) frame.
    struct Case {
        const char* what;
        LoopType type;
        int loops;
        // Lengths in seconds of the frames to run, one after the other.
        std::vector<float> frames;
        // How often both the move's completion and the trailing callback must have run, since each
        // belongs to the end of a loop.
        int loopsEnded;
        float x;
        int completions;
    };
    // In the first row the time is 1/60 + 0.1 s; one loop takes 0.1, and the 1/60 left over puts x
    // at about 1.67 in the second. Fifty frames of 0.007 make 0.35 s, past three loops, and no
    // multiple of 0.007 falls on 0.1, 0.2 or 0.3. Three yoyo loops go out, back and out, so they
    // end at 10 and not at 0.
    const Case cases[] = {
        {"into the second loop", LoopType::Restart, 2, {1.0f / 60, 0.1f}, 1, 10.0f * (1.0f / 60) / 0.1f, 0},
        {"from the first loop past the end", LoopType::Restart, 2, {1.0f / 60, 0.25f}, 2, 10.0f, 1},
        {"through both loops at once", LoopType::Restart, 2, {0.3f}, 2, 10.0f, 1},
        {"frames that never land on a loop end", LoopType::Restart, 3, std::vector<float>(50, 0.007f), 3, 10.0f, 1},
        {"yoyo through three loops at once", LoopType::Yoyo, 3, {0.32f}, 3, 10.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        auto t = Make();
        int callbacks = 0, moves = 0, completions = 0;
        Sequence s = Tween::NewSequence();
        // The move's completion and the callback after it are counted apart, so a loop that drops
        // or repeats just one of them is noticed.
        s.Append(Tween::LocalMoveX(t, 10, 0.1f).SetEase(Ease::Linear).OnComplete([&] { ++moves; })).AppendCallback([&] {
            ++callbacks;
        });
        s.SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        for (float dt : c.frames) e.Frame(dt);
        EXPECT_EQ(callbacks, c.loopsEnded);
        EXPECT_EQ(moves, c.loopsEnded);
        EXPECT_NEAR(t->localPosition.x, c.x, 0.01f);
        EXPECT_EQ(completions, c.completions);
    }
}

// The jump goes 60 along x with two arcs of height 30 in one second, so each arc takes 30 frames:
// x is 60 * 0.25 = 15 at the first peak, and y is back at 0 between the arcs.
TEST_F(Tweens, JumpsArcAboveTheLineAndLandOnTheTarget) {
    auto t = Make();
    float top = 0;
    // The highest y is gathered on each update, so an arc that rises above 30 at a frame not
    // checked below still fails the last check.
    Tween::LocalJump(t, {60, 0, 0}, 30, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
        top = std::max(top, t->localPosition.y);
    });
    engine.RunFrames(15);  // the top of the first jump
    EXPECT_NEAR(t->localPosition.x, 15.0f, 0.01f);
    EXPECT_NEAR(t->localPosition.y, 30.0f, 0.01f);
    engine.RunFrames(15);  // between the jumps
    EXPECT_NEAR(t->localPosition.y, 0.0f, 0.01f);
    engine.RunFrames(30);
    EXPECT_EQ(t->localPosition, Vector3(60, 0, 0));
    EXPECT_NEAR(top, 30.0f, 0.01f);
}

TEST_F(Tweens, PathsPassThroughTheirPointsAtAnEvenPace) {
    auto curve = Make("Curve"), line = Make("Line");
    float nearest = 1e9f;
    // The curve has to go through its middle point, not just near it. It is sampled once a frame,
    // and its two straight legs alone are about 283 units long, nearly 5 a frame, so the nearest
    // sample may miss the point by a little.
    Tween::LocalPath(curve, {{100, 100, 0}, {200, 0, 0}}, 1, PathType::CatmullRom, 10)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            nearest = std::min(nearest, Vector3::Distance(curve->localPosition, {100, 100, 0}));
        });
    // The pace goes by length, not by point: the legs are 100 and 300 long, so a quarter of the
    // time reaches the corner, and half of it is 200 units along, which is 100 up the second leg.
    // Equal time for each leg would give x = 50 at the first check.
    Tween::LocalPath(line, {{100, 0, 0}, {100, 300, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
    engine.RunFrames(15);
    EXPECT_NEAR(line->localPosition.x, 100.0f, 0.01f);  // a quarter of 400 units of length
    EXPECT_NEAR(line->localPosition.y, 0.0f, 0.01f);
    engine.RunFrames(15);
    EXPECT_NEAR(line->localPosition.y, 100.0f, 0.01f);
    engine.RunFrames(30);
    EXPECT_EQ(curve->localPosition, Vector3(200, 0, 0));
    EXPECT_EQ(line->localPosition, Vector3(100, 300, 0));
    EXPECT_LT(nearest, 5.0f);
}

TEST_F(Tweens, RotationsCanTurnPastAFullRevolution) {
    auto spin = Make("Spin"), shortWay = Make("Short");
    float turned = 0, last = 0;
    // The angle read back wraps at 360, so the turn is summed from frame to frame. A frame turns
    // 1080 / 60 = 18 degrees; going from 342 to 0 reads as -342, and adding 360 restores the 18.
    Tween::LocalRotate(spin, {0, 0, 1080}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
        float z = spin->localEulerAngles().z;
        float d = z - last;
        if (d < -180) d += 360;
        turned += d;
        last = z;
    });
    Tween::LocalRotate(shortWay, {0, 0, 270}, 1).SetEase(Ease::Linear);  // shortest: -90
    engine.RunFrames(30);
    // Half of the short way is -45 degrees, which reads as 315; the long way round would read 135
    // here.
    EXPECT_NEAR(shortWay->localEulerAngles().z, 315.0f, 0.1f);
    engine.RunFrames(30);
    EXPECT_NEAR(turned, 1080.0f, 0.5f);
    EXPECT_NEAR(shortWay->localEulerAngles().z, 270.0f, 0.1f);
}

TEST_F(Tweens, PunchesAndShakesSettleBackOnTheStart) {
    auto punch = Make("Punch"), stiff = Make("Stiff"), shake = Make("Shake");
    punch->localScale = {1, 1, 1};
    stiff->localPosition = {5, 5, 0};
    shake->localPosition = {10, 20, 0};
    // Starts far below any place the object takes, so the first update sets it.
    float maxScale = 0, stiffMaxX = -1e9f, farthest = 0;
    Tween::PunchScale(punch, {10, 10, 0}, 0.2f, 1, 1).SetEase(Ease::OutQuart).OnUpdate([&] {
        maxScale = std::max(maxScale, punch->localScale.x);
    });
    Tween::PunchPosition(stiff, {-10, 1, 0}, 0.3f, 10, 0).OnUpdate([&] {
        stiffMaxX = std::max(stiffMaxX, stiff->localPosition.x);
    });
    // A second generator with the same seed gives the draws the game would get if the shake took
    // none. This holds because nothing in the test draws from the engine's generator before the
    // comparison at the end.
    uint32_t gameDrawsBefore = engine.random.seed();
    RandomSource copy(gameDrawsBefore);
    Tween::ShakePosition(shake, 1, 3, 10, 90, true).OnUpdate([&] {
        farthest = std::max(farthest, Vector3::Distance(shake->localPosition, {10, 20, 0}));
    });
    // Seventy frames outlast the longest of the three, the one-second shake, so all of them must
    // be back on their starts.
    engine.RunFrames(70);
    EXPECT_EQ(punch->localScale, Vector3(1, 1, 1));
    EXPECT_EQ(stiff->localPosition, Vector3(5, 5, 0));
    EXPECT_EQ(shake->localPosition, Vector3(10, 20, 0));
    EXPECT_GT(maxScale, 9.0f);           // it reaches about the punch
    EXPECT_LE(stiffMaxX, 5.0f + 1e-4f);  // elasticity 0: never swings back past the start
    EXPECT_GT(farthest, 0.5f);
    EXPECT_LE(farthest, 3.0f + 1e-3f);
    EXPECT_EQ(engine.random.Range(0, 1000000), copy.Range(0, 1000000));  // the game's draws untouched
}

TEST_F(Tweens, CountersWriteWholeNumbersWithOrWithoutSeparators) {
    auto t = Make();
    std::string with, without;
    // Half of 1234567 is 617283.5, which is shown rounded as 617,284.
    Tween::Counter(t->gameObject(), 0, 1234567, 1, true, [&](const std::string& s) { with = s; }).SetEase(Ease::Linear);
    // The name at the end sets this counter apart from the first one on the same object, so both
    // can run at once; this one also counts downwards.
    Tween::Counter(
        t->gameObject(), 2000, 1500, 1, false, [&](const std::string& s) { without = s; }, "other")
        .SetEase(Ease::Linear);
    engine.RunFrames(30);
    EXPECT_EQ(with, "617,284");
    EXPECT_EQ(without, "1750");
    engine.RunFrames(30);
    EXPECT_EQ(with, "1,234,567");
    EXPECT_EQ(without, "1500");
}

TEST_F(Tweens, TypingKeepsRichTextTagsWhole) {
    auto t = Make();
    std::string shown = "old";
    const std::string text = "<color=\"#2E99F2\">AB</color>CD";
    Tween::Typing(
        t, [&] { return std::string(); }, [&](const std::string& s) { shown = s; }, text, 1)
        .SetEase(Ease::Linear);
    // Four characters can be seen in the text, so a quarter of the time shows one. The tags take
    // no time, and the closing tag is written even though B is still to come.
    engine.RunFrames(15);
    EXPECT_EQ(shown, "<color=\"#2E99F2\">A</color>");
    engine.RunFrames(30);
    EXPECT_EQ(shown, "<color=\"#2E99F2\">AB</color>C");
    engine.RunFrames(15);
    EXPECT_EQ(shown, text);

    struct Case {
        const char* text;
        size_t units;
        bool rich;
        const char* start;
        const char* out;
    };
    // Units are UTF-16 units, so the emoji takes two: with 2 units there is room for "a" and half
    // of it, and the half is dropped. In "a <3 b" the "<" opens no tag, so all 6 characters count.
    // With rich text off, a tag is typed letter by letter.
    const Case cases[] = {
        {"a😀b", 2, true, "", "a"},  // a character is never split
        {"a😀b", 3, true, "", "a😀"},        {"<size=52>[x]</size>\n\ny", 3, true, "", "<size=52>[x]</size>"},
        {"<b>x", 0, true, "", ""},         {"<color=red>ab", 1, false, "", "<"},
        {"ab", 1, true, "WXYZ", "aXYZ"},  // the old text's rest follows the typed part
        {"a <3 b", 6, true, "", "a <3 b"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextTyping::Visible(c.text, c.units, c.rich, c.start), c.out) << c.text;
}

TEST_F(Tweens, GenericTweensServeOtherComponentsValues) {
    struct Gauge : Behaviour {
        float value = 0;
    };
    auto g = GameObject::Create("Slider")->AddComponent<Gauge>();
    // The tween is tied to the component g, not to its game object, and g->value is reached
    // through the getter and setter. Six of its twelve frames bring it from 0 to 0.5.
    Tween::To<float>(
        g, [g] { return g->value; }, [g](const float& v) { g->value = v; }, 1.0f, 0.2f, "value")
        .SetEase(Ease::Linear);
    engine.RunFrames(6);
    EXPECT_NEAR(g->value, 0.5f, 1e-4f);
    Destroy(g);
    engine.RunFrames(10);
    EXPECT_EQ(Tween::PlayingCount(), 0);  // it went with the component
}

TEST_F(Tweens, AFailingCallbackIsAbandonedAndTheTweenStillEnds) {
    expectFaults = true;
    auto t = Make();
    Ref<GameObject> gone;
    // The reference is empty, so the call through it fails inside the callback. The failure must
    // be recorded once, and the tween must still reach its end value and leave its handle dead.
    Tweener tw = Tween::LocalMoveX(t, 5, 0.1f).OnComplete([gone] { gone->SetActive(true); });
    engine.RunFrames(10);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FLOAT_EQ(t->localPosition.x, 5.0f);
    EXPECT_EQ(faults.size(), 1u);
}
