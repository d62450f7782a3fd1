#pragma once
// A particle effect: emits particles from its object, moves and ages them each frame (after the tweens,
// in scaled time unless main.useUnscaledTime), and reports particles touching circle colliders.
//
//   auto ps = go->AddComponent<ParticleSystem>();
//   ps->main.loop = false; ps->main.stopAction = ParticleStopAction::Destroy;   // removes itself when done
//   ps->emission.bursts = {{0, 12}};
//   ps->collision.enabled = true;                    // report touches
//   ps->Play();                                     // with the child effects
//   if (!ps->isPlaying()) ps->Play();
//   ps->Stop();                                     // stop emitting; live particles run out
//
// Directions: a particle starts from the shape's position (spread over its radius) moving along +x turned
// by the shape's rotation z, mirrored when its rotation y is a half turn, within +-shape.angle degrees.
// Collisions: when a particle starts to touch an enabled CircleCollider2D of another object, the
// behaviours deriving from ParticleCollisionReceiver on the collider's object get OnParticleCollision
// with this effect's object (once per collider and frame); the particle then loses
// collision.lifetimeLoss of its lifetime (1 removes it).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class GameObject;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopAction { None, Destroy, Disable };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float startRotation = 0;  // degrees
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;
    float angle = 25;  // spread either side of the direction, degrees
    float radius = 0;
    Vector3 position;
    Vector3 rotation;  // degrees
};

struct ParticleRendererModule {
    bool enabled = true;
    std::string material;
    std::string trailMaterial;
    Vector3 flip;  // 1 on an axis mirrors the particles on it
    int sortingOrder = 0;
};

struct ParticleCollisionModule {
    bool enabled = false;
    bool sendCollisionMessages = true;
    float lifetimeLoss = 0;  // share of the lifetime a touch takes, 0..1
    float radiusScale = 1;
};

struct ParticleTrailModule {
    bool enabled = false;
};

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    Color color = Color::white();
    uint64_t touching = 0;  // the collider it touches now, so a touch is reported once
};

class ParticleSystem : public Behaviour {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleRendererModule renderer;
    ParticleCollisionModule collision;
    ParticleTrailModule trails;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return state_ != State::Stopped || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return static_cast<float>(time_); }

    // Emits `count` particles now, even when stopped.
    void Emit(int count);
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& p) const;
    float WorldSize(const Particle& p) const;

    // One simulation step of `dt` seconds (the frame system calls it).
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void Spawn();
    void Finish();
    void Touch();
    static void StepAll();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool played_ = false;  // has played since enabled: its stop action may run
    double time_ = 0;      // since Play
    double emitCarry_ = 0;
    std::vector<Particle> particles_;
};

// Mix into a behaviour beside Behaviour to hear particles touching a circle collider of its object.
class ParticleCollisionReceiver {
public:
    virtual ~ParticleCollisionReceiver() = default;
    // `other` is the object of the particle effect whose particles touched.
    virtual void OnParticleCollision(Ref<GameObject> other) = 0;
};
