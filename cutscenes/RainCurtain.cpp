/*
 * Scatters a fixed set of streaks under one holder and moves them all by the same step each frame,
 * wrapping them round the area. Build must run first to create them; Update then shows or hides
 * the holder to match the particle effect on the same object.
 */
#include "cutscenes/RainCurtain.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"

namespace {
// The streaks' places come from their own sequence: the game's seeded random source stays untouched.
float Scatter(uint32_t& state) {
    // The unsigned product wraps at 32 bits. The top 24 bits divided by 2^24 give a value from 0
    // up to but not including 1, exact in a float.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}
}  // namespace

void RainCurtain::Build(int count) {
    // A repeated Build replaces the old streaks instead of adding to them.
    if (holder_) Destroy(holder_);
    streaks_.clear();
    ObjectBuilder holder("Streaks", transform());
    holder_ = holder.object();
    static const std::shared_ptr<Sprite> kStreak = [] {
        auto s = Sprite::Placeholder("", {3, 64});
        s->placeholderColor = Color(0.78f, 0.86f, 1, 1);
        return s;
    }();
    uint32_t state = 20240611u;
    for (int i = 0; i < count; ++i) {
        auto streak = holder.Child("Streak" + std::to_string(i));
        // With the default area x runs from -650 to 650 and y from 0 down to -2300, so the object
        // marks the middle of the top edge.
        const float x = (Scatter(state) - 0.5f) * area.x, y = -Scatter(state) * area.y;
        streak.At(Vector3(x, y, 0));
        auto sr = streak.Add<SpriteRenderer>();
        sr->sprite = kStreak;
        sr->color = Color(1, 1, 1, 0.25f + 0.3f * Scatter(state));
        sr->sortingOrder = 40;
        // The picture is upright at angle 0, so a heading of -95 tilts it by -5 degrees, along its
        // path.
        streak.transform()->localRotation = Quaternion::Euler({0, 0, heading + 90});
        streaks_.push_back(streak.object());
    }
    holder_->SetActive(false);
}

void RainCurtain::Update() {
    Ref<ParticleSystem> fx = GetComponent<ParticleSystem>();
    const bool falling = fx && fx->isEmitting();
    if (holder_ && holder_->activeSelf() != falling) holder_->SetActive(falling);
    // Hidden streaks stay where they are and go on from there when the rain returns.
    if (!falling) return;
    const float rad = heading * std::numbers::pi_v<float> / 180;
    const Vector3 step(std::cos(rad) * speed * Time::deltaTime(), std::sin(rad) * speed * Time::deltaTime(), 0);
    for (const auto& streak : streaks_) {
        if (!streak) continue;
        Vector3& p = streak->transform()->localPosition;
        p += step;
        // Past the bottom edge it starts again at the top; blown sideways past an edge, on the other side.
        if (p.y < -area.y) p.y += area.y;
        // Adding the width keeps the overshoot: -655 becomes 645, not exactly 650, so the spacing
        // between streaks holds.
        if (p.x < -area.x / 2) p.x += area.x;
        if (p.x > area.x / 2) p.x -= area.x;
    }
}
