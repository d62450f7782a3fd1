/*
 * Drives Animators frame by frame through a small controller and checks when states change, when
 * clip events reach their handlers and which sprite shows. The fixture puts a Listener and an
 * Animator on one object; the Listener notes what its handlers receive together with the frame
 * number. Tests set parameters, run the engine, then read the state or the notes. A test that
 * needs other events copies the controller and edits clips[0], the idle clip that plays from the
 * start, so the fixture's own controller stays as built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RefEmptyError.h"
#include "engine/time/Time.h"
#include "engine/time/TimeScale.h"

namespace {

// The defaulted equality lets whole lists be compared, so text, frame and order are checked at
// once.
struct Heard {
    std::string what;
    int64_t frame;
    bool operator==(const Heard&) const = default;
};

class Listener : public Behaviour, public AnimationEventReceiver {
public:
    std::vector<Heard> heard;
    Ref<GameObject> missing;  // never set

    void Awake() override {
        OnAnimationEvent("Event_Effect", [this] { Note("Event_Effect"); });
        OnAnimationEvent<int>("Event_Count", [this](int n) { Note("Event_Count " + std::to_string(n)); });
        OnAnimationEvent<std::string>("Return", [this](const std::string& s) { Note("Return " + s); });
        OnAnimationEvent<float>("Event_Slow", [this](float f) { Note("Event_Slow " + std::to_string(f)); });
        // Going through the empty reference abandons this handler before it can note anything. The
        // second handler under the same name then shows whether the others still run.
        OnAnimationEvent("Event_Broken", [this] { missing->SetActive(true); });
        OnAnimationEvent("Event_Broken", [this] { Note("after broken"); });
    }
    void Note(std::string what) { heard.push_back({std::move(what), Time::frameCount()}); }
};

std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Actor";
    // The defaults after the type stand in the order float, int, bool: SPEED starts at 1, LV at 3
    // and FLY at true.
    c->parameters = {{"SPEED", AnimatorParameterType::Float, 1, 0, false},
                     {"GO", AnimatorParameterType::Trigger},
                     {"HIT", AnimatorParameterType::Trigger},
                     {"LV", AnimatorParameterType::Int, 0, 3, false},
                     {"FLY", AnimatorParameterType::Bool, 0, 0, true}};
    AnimationClipDef idle{"idle", 1.0f, true, {}, {{0, "Animations/test/idle_0"}, {0.5f, "Animations/test/idle_1"}}};
    AnimationClipDef attack{"attack", 1.0f, false, {}, {}};
    // After time and name come the optional values, the int first and the string last. The event
    // at 1.0 sits exactly on the clip's end, so it has to fire although the state is about to
    // leave for IDLE.
    attack.events = {{0.25f, "Event_Effect", {}, {}, {}},
                     {0.5f, "Event_Count", 7, {}, {}},
                     {1.0f, "Return", {}, {}, std::string("end")}};
    AnimationClipDef hit{"hit", 0.5f, false, {}, {}};
    c->clips = {idle, attack, hit};
    // Only ATTACK names SPEED as its speed parameter, so changing SPEED leaves the timing of IDLE
    // and DAMAGE alone.
    c->states = {{"IDLE", "idle", 1, ""}, {"ATTACK", "attack", 1, "SPEED"}, {"DAMAGE", "hit", 1, ""}};
    c->defaultState = "IDLE";
    // A transition goes either on its trigger or, with the last flag true, when the clip ends. HIT
    // is listed from ATTACK only, so in IDLE it has nothing to fire.
    c->transitions = {{"Any", "ATTACK", "GO", false},
                      {"ATTACK", "DAMAGE", "HIT", false},
                      {"ATTACK", "IDLE", "", true},
                      {"DAMAGE", "IDLE", "", true}};
    // An ASSERT would return without a value, which does not compile in a function that returns a
    // pointer, so this is an EXPECT.
    EXPECT_TRUE(c->Validate().empty());
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHandlerFaultHook([this](const std::string& m) { faults.push_back(m); });
        go = GameObject::Create("Actor");
        listener = go->AddComponent<Listener>();
        anim = go->AddComponent<Animator>();
        anim->SetController(controller);
    }
    // The hook captures the fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { SetHandlerFaultHook(nullptr); }

    Engine engine;
    std::shared_ptr<AnimatorController> controller = MakeController();
    Ref<GameObject> go;
    Ref<Listener> listener;
    Ref<Animator> anim;
    std::vector<std::string> faults;
};

TEST_F(AnimatorTest, ClipEventsFireAtTheFramesSpeedAndTimeScaleGive) {
    struct Case {
        float speed, scale;
        // At 60 frames a second the frame is clip time / (speed * scale) * 60, rounded up. The
        // effect at 0.25 s with 2 * 0.5 lands on frame 15; with 2 * 1 it comes to 7.5 and so fires
        // on frame 8.
        int64_t effect, count, ret;  // frames of the three events
    } cases[] = {
        {2.0f, 0.5f, 15, 30, 60},
        {2.0f, 1.0f, 8, 15, 30},
        {1.0f, 0.5f, 30, 60, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SPEED " << c.speed << " scale " << c.scale);
        // The expected frames count from zero, so each case needs an engine of its own.
        Engine fresh;
        auto g = GameObject::Create("Actor");
        auto l = g->AddComponent<Listener>();
        auto a = g->AddComponent<Animator>();
        a->SetController(controller);
        a->SetFloat("SPEED", c.speed);
        TimeScale::Set(c.scale);
        a->SetTrigger("GO");
        // The five extra frames leave room for the return to IDLE after the last event.
        fresh.RunFrames(static_cast<int>(c.ret) + 5);
        std::vector<Heard> want = {{"Event_Effect", c.effect}, {"Event_Count 7", c.count}, {"Return end", c.ret}};
        EXPECT_EQ(l->heard, want);
        EXPECT_TRUE(a->IsInState("IDLE")) << "the clip ended and went back";
        TimeScale::Reset();
    }
}

TEST_F(AnimatorTest, TriggerWaitsForItsTransitionUnlessReset) {
    anim->SetTrigger("HIT");  // only leaves ATTACK: stays set meanwhile
    engine.RunFrames(3);
    EXPECT_TRUE(anim->IsInState("IDLE"));
    anim->SetTrigger("GO");
    // One step is enough for GO to reach ATTACK; the second lets the waiting HIT move on to
    // DAMAGE.
    engine.Step();
    engine.Step();
    EXPECT_TRUE(anim->IsInState("DAMAGE")) << "the waiting trigger fired once ATTACK was reached";

    // The hit clip lasts 0.5 s, or 30 frames, so 40 are enough to be back in IDLE.
    engine.RunFrames(40);
    ASSERT_TRUE(anim->IsInState("IDLE"));
    anim->SetTrigger("HIT");
    for (const auto& p : anim->parameters())
        if (p.type == AnimatorParameterType::Trigger) anim->ResetTrigger(p.name);
    anim->SetTrigger("GO");
    anim->ResetTrigger("GO");
    engine.RunFrames(3);
    EXPECT_TRUE(anim->IsInState("IDLE")) << "a reset GO fires nothing";
    anim->SetTrigger("GO");
    engine.RunFrames(3);
    EXPECT_TRUE(anim->IsInState("ATTACK")) << "a reset HIT does not cut the attack short";
}

TEST_F(AnimatorTest, CopiedControllerKeepsItsParametersAndRunsOnItsOwn) {
    anim->SetFloat("SPEED", 1.3f);
    // This trigger is still pending when the copy takes the controller. If triggers were shared,
    // the copy would enter ATTACK as well at the next step.
    anim->SetTrigger("GO");
    auto other = GameObject::Create("Copy");
    auto copy = other->AddComponent<Animator>();
    copy->SetController(anim->runtimeAnimatorController());

    ASSERT_EQ(copy->parameterCount(), anim->parameterCount());
    for (int i = 0; i < copy->parameterCount(); ++i) {
        EXPECT_EQ(copy->parameters()[i].name, anim->parameters()[i].name);
        EXPECT_EQ(copy->parameters()[i].type, anim->parameters()[i].type);
    }
    EXPECT_EQ(copy->GetFloat("SPEED"), 1.0f) << "values start at the controller's defaults";
    EXPECT_EQ(copy->GetInteger("LV"), 3);
    EXPECT_TRUE(copy->GetBool("FLY"));
    engine.Step();
    EXPECT_TRUE(anim->IsInState("ATTACK"));
    EXPECT_TRUE(copy->IsInState("IDLE"));
    copy->SetTrigger("GO");
    engine.Step();
    EXPECT_TRUE(copy->IsInState("ATTACK"));
    EXPECT_EQ(anim->GetFloat("SPEED"), 1.3f);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLoggedOnceAndPlayGoesOn) {
    auto c = std::make_shared<AnimatorController>(*controller);
    c->clips[0].events = {{0.5f, "Event_Nobody", {}, {}, {}}};
    auto g = GameObject::Create("Lonely");
    auto a = g->AddComponent<Animator>();
    a->SetController(c);
    Debug::ClearCaptured();
    engine.RunFrames(200);  // the looping idle passes 0.5 s three times
    int lines = 0;
    // Each comparison adds 0 or 1. The run of 200 frames, about 3.33 s, passes the event at 0.5,
    // 1.5 and 2.5 s, yet one line may appear.
    for (const auto& e : Debug::Captured()) lines += e.message.find("Event_Nobody") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(faults.empty());
}

TEST_F(AnimatorTest, AnEmptyReferenceAbortsOnlyThatHandler) {
    auto c = std::make_shared<AnimatorController>(*controller);
    c->clips[0].events = {{0.1f, "Event_Broken", {}, {}, {}}, {0.2f, "Event_Effect", {}, {}, {}}};
    anim->SetController(c);
    engine.RunFrames(15);
    // One fault for the broken handler; the second handler of the same event and the later event
    // must both still be heard.
    ASSERT_EQ(faults.size(), 1u);
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(listener->heard[0].what, "after broken");
    EXPECT_EQ(listener->heard[1].what, "Event_Effect");
}

TEST_F(AnimatorTest, ArgumentsThatDoNotFitAreLoggedAndSkipped) {
    auto c = std::make_shared<AnimatorController>(*controller);
    c->clips[0].events = {{0.1f, "Event_Count", {}, {}, std::string("seven")},  // not an int
                          {0.2f, "Event_Slow", 2, {}, {}}};                     // an int fits a float
    anim->SetController(c);
    Debug::ClearCaptured();
    engine.RunFrames(15);
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].what, "Event_Slow 2.000000");
    EXPECT_TRUE(Debug::CapturedContains("Event_Count"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    anim->SetTrigger("GO");
    engine.RunFrames(10);
    // Ten frames are about 0.17 s into the attack, short of its first event at 0.25 s, so the
    // heard list is still empty. The 100 disabled frames would run past the clip's end if time
    // went on.
    double at = anim->stateTime();
    anim->SetEnabled(false);
    engine.RunFrames(100);
    EXPECT_EQ(anim->stateTime(), at);
    EXPECT_TRUE(listener->heard.empty()) << "no events while disabled";
    anim->SetEnabled(true);
    engine.RunFrames(60);
    EXPECT_TRUE(anim->IsInState("IDLE"));
}

TEST_F(AnimatorTest, SpriteFramesFollowTheClip) {
    EXPECT_EQ(anim->currentSprite(), "Animations/test/idle_0");
    // 31 frames lie just past the sprite change at 0.5 s, and 30 more just past the loop point at
    // 1 s.
    engine.RunFrames(31);
    EXPECT_EQ(anim->currentSprite(), "Animations/test/idle_1");
    engine.RunFrames(30);
    EXPECT_EQ(anim->currentSprite(), "Animations/test/idle_0") << "the loop starts over";
}

TEST(AnimatorControllerTest, ValidationNamesEachBrokenEntry) {
    AnimatorController c;
    // SPEED is an Int here, which yields two faults: a state's speed parameter must be a float,
    // and a transition's trigger must be of the trigger type.
    c.parameters = {{"GO", AnimatorParameterType::Trigger}, {"SPEED", AnimatorParameterType::Int}};
    c.clips = {{"a", 1, false, {{2.0f, "Late", {}, {}, {}}}, {}}};
    c.states = {{"A", "a", 1, "SPEED"}, {"B", "missing", 1, ""}};
    c.defaultState = "C";
    c.transitions = {{"A", "Z", "GO", false}, {"B", "A", "SPEED", false}, {"A", "B", "", false}};
    auto faults = c.Validate();
    std::vector<std::string> expect = {"defaultState \"C\"",
                                       "clips[0] \"a\" events[0]",
                                       "states[0] \"A\" speedParameter",
                                       "states[1] \"B\" plays unknown clip",
                                       "transitions[0] to unknown state",
                                       "transitions[1] trigger \"SPEED\"",
                                       "transitions[2] needs either"};
    for (const auto& e : expect) {
        bool found = false;
        for (const auto& f : faults) found = found || f.find(e) != std::string::npos;
        EXPECT_TRUE(found) << e;
    }
    // Equal counts rule out further faults beside the expected ones.
    EXPECT_EQ(faults.size(), expect.size());
}

}  // namespace
