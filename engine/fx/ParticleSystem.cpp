/*
 * Drives particle effects from one frame hook: StepAll simulates the active effects, then checks
 * those with collision enabled against the circles. Simulate ages, moves and removes particles,
 * then turns elapsed time into a count that Emit passes to Spawn one by one. State, the emitting
 * flag and played_ together decide when an effect has ended and Finish may run its stop action.
 * OnEnable and OnDisable maintain the shared list that StepAll walks.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/SystemHook.h"
#include "engine/fx/CircleCollider2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Handler.h"
#include "engine/time/Time.h"

namespace {
std::vector<Ref<ParticleSystem>>& List() {
    static std::vector<Ref<ParticleSystem>> list;
    return list;
}

// Draws from the current engine's fxRandom, or from one process-wide source when there is no
// engine.
RandomSource& Looks() {
    static RandomSource fallback;
    Engine* e = Engine::CurrentOrNull();
    return e ? e->fxRandom : fallback;
}

// Reduces the scale to one factor, the larger of |x| and |y|, so particle sizes stay uniform.
float Scale(const Transform* t) {
    Vector3 s = t->lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}
}  // namespace

void ParticleSystem::StepAll() {
    std::erase_if(List(), [](const Ref<ParticleSystem>& r) { return !r; });
    // Walks a copy, because enabling or disabling an effect during the pass changes List().
    std::vector<Ref<ParticleSystem>> list = List();
    float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
    for (const auto& r : list) {
        ParticleSystem* ps = r.get();
        if (!ps || !ps->isActiveAndEnabled()) continue;
        ps->Simulate(ps->main.useUnscaledTime ? udt : dt);
    }
    // A second pass, so the effects have all moved before collision handlers run. Each is checked
    // again because the first pass may have destroyed or disabled it.
    for (const auto& r : list)
        if (ParticleSystem* ps = r.get(); ps && ps->isActiveAndEnabled() && ps->collision.enabled) ps->Touch();
}

void ParticleSystem::OnEnable() {
    static SystemHook hook(FramePhase::AfterTweens, "Particles", [] { ParticleSystem::StepAll(); });
    hook.Ensure();
    List().push_back(Ref<ParticleSystem>(this));
    // Starts this effect alone; a child effect follows its own playOnAwake when it is enabled.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Ref<ParticleSystem> self(this);
    std::erase_if(List(), [&](const Ref<ParticleSystem>& r) { return !r || r == self; });
    state_ = State::Stopped;
    emitting_ = false;
    // Cleared so that being disabled does not lead to the stop action.
    played_ = false;
    particles_.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {Ref<ParticleSystem>(this)};
    return gameObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (auto& r : Family(withChildren)) {
        ParticleSystem& ps = *r;
        if (ps.state_ == State::Playing) continue;
        // Only a stopped effect restarts its clock; a paused one resumes where it was, with its
        // fractional emission kept.
        if (ps.state_ == State::Stopped) {
            ps.time_ = 0;
            ps.emitCarry_ = 0;
        }
        ps.state_ = State::Playing;
        ps.emitting_ = true;
        ps.played_ = true;
    }
}

// Leaves played_ set, so the stop action still runs in Simulate once the last particle is gone.
// With StopEmittingAndClear that is the next step.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (auto& r : Family(withChildren)) {
        ParticleSystem& ps = *r;
        ps.state_ = State::Stopped;
        ps.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (auto& r : Family(withChildren))
        if (r->state_ == State::Playing) r->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto& r : Family(withChildren)) r->particles_.clear();
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? p.position
                                                                  : transform()->TransformPoint(p.position);
}

float ParticleSystem::WorldSize(const Particle& p) const {
    // World-space sizes were scaled at birth; local ones follow the object's current scale.
    return main.simulationSpace == ParticleSimulationSpace::World ? p.size : p.size * Scale(transform());
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the cap the new particle is dropped and no older one makes room. A negative maximum
    // counts as 0.
    if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    RandomSource& rng = Looks();
    Particle p;
    Vector3 at = shape.enabled ? shape.position : Vector3::zero();
    float heading = 0;
    bool mirrored = false;
    if (shape.enabled) {
        if (shape.radius > 0) {
            float a = rng.Range(0.0f, 2 * std::numbers::pi_v<float>);
            // The square root spreads uniform draws evenly over the disc instead of crowding the
            // centre: with radius 2, a draw of 0.25 lands at distance 1.
            float d = shape.radius * std::sqrt(rng.value());
            at += Vector3(std::cos(a) * d, std::sin(a) * d, 0);
        }
        heading = shape.rotation.z + rng.Range(-shape.angle, shape.angle);
        mirrored = std::cos(shape.rotation.y * std::numbers::pi_v<float> / 180) < 0;
    }
    float rad = heading * std::numbers::pi_v<float> / 180;
    // Mirroring flips x only: a heading of 30 degrees gives about (0.87, 0.5), or (-0.87, 0.5)
    // when rotation.y is 180.
    Vector3 dir(std::cos(rad) * (mirrored ? -1.0f : 1.0f), std::sin(rad), 0);
    // World-space particles take the transform once, here, so moving the object later leaves them
    // behind. Local ones stay relative and are converted when read.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform()->TransformPoint(at);
        p.velocity = transform()->TransformDirection(dir) * main.startSpeed;
        p.size = main.startSize * Scale(transform());
    } else {
        p.position = at;
        p.velocity = dir * main.startSpeed;
        p.size = main.startSize;
    }
    p.lifetime = std::max(main.startLifetime, 0.0f);
    p.rotation = main.startRotation;
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // Only a pause freezes particles; in a stopped effect the live ones keep moving and ageing.
    if (state_ == State::Paused) return;
    if (dt < 0) dt = 0;
    // Age and move what is alive first, so a particle born this step starts at its birth place.
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state_ == State::Playing && emitting_) {
        // from and to are this step's ends measured after the start delay, so they are negative
        // while it lasts. With a delay of 1, a step from 0.9 to 1.1 emits for just the last 0.1
        // seconds.
        double from = time_ - main.startDelay;
        time_ += dt;
        double to = time_ - main.startDelay;
        // The lower bound keeps the cycle divisions below from dividing by zero.
        double duration = std::max(main.duration, 0.0001f);
        if (to > 0 && emission.enabled) {
            double a = std::max(from, 0.0);
            double b = main.loop ? to : std::min(to, duration);
            emitCarry_ += std::max(b - a, 0.0) * emission.rateOverTime;
            // Emits whole particles and carries the fraction: at rate 10, a step of 0.25 adds 2.5
            // and emits 2, and the next one reaches 3.
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= n;
            // Bursts in (from, to], the moment of playing included; every cycle when looping.
            for (const auto& burst : emission.bursts) {
                // Covers each cycle the step touches. Looping with duration 5, a step from 4.9 to
                // 5.1 checks cycles 0 and 1, and a burst at time 0 fires once, at 5.
                long c0 = main.loop ? static_cast<long>(std::floor(std::max(a, 0.0) / duration)) : 0;
                long c1 = main.loop ? static_cast<long>(std::floor(b / duration)) : 0;
                for (long c = c0; c <= c1; ++c) {
                    double at = c * duration + burst.time;
                    bool inside = (from <= 0 ? at >= 0 : at > from) && at <= b;
                    if (inside) n += burst.count;
                }
            }
            Emit(n);
        }
        // A looping effect never gets here by itself; it emits until stopped.
        if (!main.loop && to >= duration) emitting_ = false;
    }
    // The end waits for the last particle, and the next line can then finish in the same step.
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
    if (state_ == State::Stopped && particles_.empty() && played_) Finish();
}

void ParticleSystem::Finish() {
    // Reset first, so the stop action runs once per play. Particles from Emit on an effect that
    // never played do not trigger it.
    played_ = false;
    switch (main.stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Destroy:
            Destroy(gameObject());
            break;
        case ParticleStopAction::Disable:
            gameObject()->SetActive(false);
            break;
    }
}

void ParticleSystem::Touch() {
    if (particles_.empty()) return;
    GameObject* self = gameObject();
    std::vector<Ref<CircleCollider2D>> touched;
    auto colliders = CircleCollider2D::Enabled();
    for (auto& p : particles_) {
        Vector3 at = WorldPosition(p);
        // Half the size serves as the particle's radius, adjusted by radiusScale.
        float pr = WorldSize(p) * 0.5f * collision.radiusScale;
        uint64_t now = 0;
        for (const auto& c : colliders) {
            CircleCollider2D* col = c.get();
            if (!col || col->gameObject() == self) continue;
            Vector3 centre = col->worldCenter();
            float dx = at.x - centre.x, dy = at.y - centre.y, r = col->worldRadius() + pr;
            if (dx * dx + dy * dy > r * r) continue;
            // The first overlapping circle in enabling order wins, so a particle touches at most
            // one at a time. Without an overlap, now stays 0 and a later touch counts as new.
            now = col->id().Packed();
            if (p.touching != now) {
                if (std::find(touched.begin(), touched.end(), c) == touched.end()) touched.push_back(c);
                // The loss is paid as age: with lifetime 5 and a loss of 0.4, a particle aged 3
                // gains 2 and is removed below.
                p.age += std::clamp(collision.lifetimeLoss, 0.0f, 1.0f) * p.lifetime;
            }
            break;
        }
        p.touching = now;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Losses and removals apply even when messages are off.
    if (!collision.sendCollisionMessages) return;
    Ref<GameObject> me(self);
    for (const auto& c : touched) {
        CircleCollider2D* col = c.get();
        if (!col) continue;
        GameObject* target = col->gameObject();
        // Receivers are gathered first, then looked up again before each call, since a handler may
        // remove some.
        std::vector<Ref<Component>> receivers;
        for (const auto& comp : target->components())
            if (dynamic_cast<ParticleCollisionReceiver*>(comp.get())) receivers.emplace_back(comp.get());
        for (const auto& rc : receivers) {
            auto* r = dynamic_cast<ParticleCollisionReceiver*>(rc.get());
            if (!r) continue;
            RunHandler("OnParticleCollision on '" + target->name + "'", [&] { r->OnParticleCollision(me); });
        }
    }
}
