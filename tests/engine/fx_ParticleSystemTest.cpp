/*
 * Runs particle systems and circle colliders inside a real Engine and checks which objects get
 * collision and trigger calls, and when an effect plays, stops or is destroyed. Each test builds
 * its scene with the Shot and Target helpers, advances it by frames, then reads what the receiver
 * components collected. Positions and speeds are chosen so that hits and misses follow from simple
 * distances along the x axis. Settings are changed between creating an object and stepping the
 * engine, so they are in place when the first frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/CircleCollider2D.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RefEmptyError.h"

namespace {

// Keeps one entry per call, so the size of hits is the number of reports and a repeated report
// shows.
class ShotCatcher : public Behaviour, public ParticleCollisionReceiver {
public:
    std::vector<Ref<GameObject>> hits;
    void OnParticleCollision(Ref<GameObject> other) override { hits.push_back(other); }
};

// Implements no receiver interface; it sits beside a ShotCatcher to show that delivery copes with
// components that don't listen.
class Bystander : public Behaviour {};

class ContactCounter : public Behaviour, public Collider2DReceiver {
public:
    std::vector<Ref<CircleCollider2D>> entered;
    void OnTriggerEnter2D(Ref<CircleCollider2D> other) override { entered.push_back(other); }
};

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fault reported from a handler becomes a test failure here, so it can't pass unnoticed
        // while the frames run on.
        SetHandlerFaultHook([](const std::string& m) { ADD_FAILURE() << m; });
    }
    void TearDown() override { SetHandlerFaultHook(nullptr); }

    // A shot: one particle flying right at 600 units/s from the origin.
    Ref<ParticleSystem> Shot(const std::string& name = "HandGunFX_P(Clone)") {
        auto go = GameObject::Create(name);
        auto ps = go->AddComponent<ParticleSystem>();
        ps->main.loop = false;
        ps->main.duration = 0.1f;
        ps->main.startLifetime = 2;
        ps->main.startSpeed = 600;
        ps->shape.angle = 0;
        ps->emission.rateOverTime = 0;
        // One burst at time 0 with one particle; with the rate at zero it is the only one the
        // system emits.
        ps->emission.bursts = {{0, 1}};
        ps->collision.enabled = true;
        // A loss of 1 takes the whole lifetime, so the particle dies at its first hit.
        ps->collision.lifetimeLoss = 1;
        return ps;
    }
    Ref<GameObject> Target(const std::string& name, float x, float radius = 20) {
        auto go = GameObject::Create(name);
        go->transform()->localPosition = {x, 0, 0};
        auto c = go->AddComponent<CircleCollider2D>();
        c->radius = radius;
        return go;
    }

    // gtest builds a new fixture for each test, so no scene carries over. The engine exists before
    // SetUp and is destroyed after TearDown has cleared the fault hook.
    Engine engine;
};

TEST_F(ParticleTest, ACollisionReachesTheComponentOnTheTouchedObjectWithTheShot) {
    // The shot covers 600 units/s, so it reaches the near edge of this circle, at 300 - 20 = 280,
    // after about 0.47 s, well within its lifetime of 2 s. The disabled circle at 150 lies on the
    // way and must let it through.
    auto ahead = Target("Enemy", 300);
    auto aheadCatcher = ahead->AddComponent<ShotCatcher>();
    ahead->AddComponent<Bystander>();
    auto behind = Target("Ally", -300);
    auto behindCatcher = behind->AddComponent<ShotCatcher>();
    auto off = Target("Off", 150);
    off->GetComponent<CircleCollider2D>()->SetEnabled(false);
    auto offCatcher = off->AddComponent<ShotCatcher>();

    auto shot = Shot();
    // The particle is born at the centre of this circle, so without the exception for its own
    // object it would hit at once and never reach the enemy.
    shot->gameObject()->AddComponent<CircleCollider2D>()->radius = 50;  // its own circle never counts
    auto selfCatcher = shot->gameObject()->AddComponent<ShotCatcher>();
    engine.RunFrames(60);

    ASSERT_EQ(aheadCatcher->hits.size(), 1u);
    EXPECT_EQ(aheadCatcher->hits[0], shot->gameObject());
    EXPECT_TRUE(behindCatcher->hits.empty());
    EXPECT_TRUE(offCatcher->hits.empty()) << "a disabled collider is not touched";
    EXPECT_TRUE(selfCatcher->hits.empty());
    EXPECT_EQ(shot->particleCount(), 0) << "the hit took the particle's whole lifetime";
}

TEST_F(ParticleTest, AParticleStayingInsideACircleIsReportedOnce) {
    // The circle spans x from -300 to 500, so the particle starts inside it at 0 and stays in
    // contact over many frames.
    auto wide = Target("Wall", 100, 400);
    auto catcher = wide->AddComponent<ShotCatcher>();
    auto shot = Shot();
    // Without any loss the hit leaves the particle alive, which gives it the chance to be reported
    // again.
    shot->collision.lifetimeLoss = 0;
    engine.RunFrames(30);
    EXPECT_EQ(catcher->hits.size(), 1u);
}

TEST_F(ParticleTest, PlaysStopsAndRemovesItselfWhenTheTemplateSaysSo) {
    auto ps = Shot("Dust");
    ps->collision.enabled = false;
    ps->main.startLifetime = 0.5f;
    ps->main.stopAction = ParticleStopAction::Destroy;
    // Taken while the system still exists; the Ref turns false once the object is destroyed, which
    // is how the end is observed.
    Ref<GameObject> go = ps->gameObject();
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    engine.Step();
    EXPECT_EQ(ps->particleCount(), 1);
    // These frames pass the 0.1 s of emission but not the 0.5 s a particle lives, so emitting and
    // playing must differ here.
    engine.RunFrames(20);
    EXPECT_FALSE(ps->isEmitting()) << "its 0.1 s are over";
    EXPECT_TRUE(ps->isPlaying()) << "until its particles have gone";
    engine.RunFrames(30);
    EXPECT_FALSE(go) << "destroyed once the last particle died";

    auto keep = Shot("Loop");
    keep->main.loop = true;
    keep->emission.rateOverTime = 60;
    keep->main.maxParticles = 5;
    keep->main.stopAction = ParticleStopAction::Destroy;
    engine.RunFrames(30);
    EXPECT_EQ(keep->particleCount(), 5) << "capped at the maximum";
    // Clearing leaves no particles to wait for, so the system stops at once. The Destroy action
    // has not run yet, and the Play before the next Step must cancel it.
    keep->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(keep->isPlaying());
    keep->Play();
    engine.Step();
    EXPECT_TRUE(keep->gameObject()) << "replayed before the stop finished it";
    EXPECT_TRUE(keep->isPlaying());
}

TEST_F(ParticleTest, PlayAndStopReachTheChildEffects) {
    auto parent = Shot("Effect");
    auto child = GameObject::Create("Sparks", parent->transform());
    auto cps = child->AddComponent<ParticleSystem>();
    // Kept from starting by itself, so that the child's state shows what the parent's calls did.
    cps->main.playOnAwake = false;
    parent->Stop();
    EXPECT_FALSE(cps->isPlaying());
    parent->Play();
    EXPECT_TRUE(cps->isPlaying());
    // The false argument confines the stop to the parent; the calls without it reach the children.
    parent->Stop(false);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(cps->isPlaying());
}

TEST_F(ParticleTest, MirroredShapeSendsParticlesTheOtherWay) {
    auto ps = Shot("Mirror");
    ps->collision.enabled = false;
    // Half a turn about y sends the rightward shot to negative x. The system has already begun
    // playing, so it is cleared and restarted with the new rotation.
    ps->shape.rotation = {0, 180, 0};
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    ps->Play();
    engine.RunFrames(8);
    // Fatal on purpose: the next line indexes the first particle.
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_LT(ps->WorldPosition(ps->particles()[0]).x, -50);
}

TEST_F(ParticleTest, CirclesReportTheirFirstTouchOnly) {
    // Two circles of radius 30 touch below a distance of 60: 200 is apart, while 50 and 40 are
    // touching. The five frames at 50 must still give a single call.
    auto a = Target("Slash", 0, 30);
    auto counter = a->AddComponent<ContactCounter>();
    auto b = Target("Bullet", 200, 30);
    engine.Step();
    EXPECT_TRUE(counter->entered.empty());
    b->transform()->localPosition = {50, 0, 0};
    engine.RunFrames(5);
    ASSERT_EQ(counter->entered.size(), 1u);
    EXPECT_EQ(counter->entered[0], b->GetComponent<CircleCollider2D>());
    b->transform()->localPosition = {500, 0, 0};
    engine.Step();
    b->transform()->localPosition = {40, 0, 0};
    engine.Step();
    EXPECT_EQ(counter->entered.size(), 2u) << "touching again after parting is a new touch";
    // Moves the circle but not its object: the centres go from 40 to 960 units apart, and the
    // offset back to zero makes a third touch.
    a->GetComponent<CircleCollider2D>()->offset = {1000, 0};
    engine.Step();
    a->GetComponent<CircleCollider2D>()->offset = {0, 0};
    engine.Step();
    EXPECT_EQ(counter->entered.size(), 3u) << "the offset moves the circle";
}

}  // namespace
