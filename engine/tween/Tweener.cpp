/*
 * Forwards each call on the handle to the tween core behind it, and does nothing or returns false
 * or zero when there is none. Setters write straight into the core and return a copy of the
 * handle, so calls can be chained.
 */
#include "engine/tween/Tweener.h"

Tweener Tweener::SetEase(Ease e) const {
    if (auto c = core()) c->ease = e;
    return *this;
}
Tweener Tweener::SetDelay(float seconds) const {
    if (auto c = core()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}
Tweener Tweener::SetLoops(int loops, LoopType type) const {
    if (auto c = core()) {
        // Every negative count becomes -1, forever, and 0 becomes a single run.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}
Tweener Tweener::SetUpdate(bool unscaledTime) const {
    if (auto c = core()) c->unscaled = unscaledTime;
    return *this;
}
Tweener Tweener::SetRelative(bool on) const {
    if (auto c = core()) c->relative = on;
    return *this;
}
Tweener Tweener::OnStart(std::function<void()> fn) const {
    // There is one slot per event, so a second call replaces the earlier handler.
    if (auto c = core()) c->onStart = std::move(fn);
    return *this;
}
Tweener Tweener::OnUpdate(std::function<void()> fn) const {
    if (auto c = core()) c->onUpdate = std::move(fn);
    return *this;
}
Tweener Tweener::OnComplete(std::function<void()> fn) const {
    if (auto c = core()) c->onComplete = std::move(fn);
    return *this;
}
Tweener Tweener::OnKill(std::function<void()> fn) const {
    if (auto c = core()) c->onKill = std::move(fn);
    return *this;
}

void Tweener::Kill(bool complete) const {
    auto c = core();
    if (!c) return;
    if (complete) c->CompleteNow(true);
    // Does nothing if CompleteNow has already killed the tween.
    c->KillNow();
}

void Tweener::Complete() const {
    if (auto c = core()) c->CompleteNow(false);
}

void Tweener::Pause() const {
    // Time stops too, including any delay still left.
    if (auto c = core()) c->paused = true;
}
void Tweener::Play() const {
    if (auto c = core()) c->paused = false;
}

bool Tweener::IsActive() const {
    auto c = core();
    // Finishing also sets killed, so a completed tween is inactive.
    return c && !c->killed;
}
bool Tweener::IsPlaying() const {
    auto c = core();
    return c && !c->killed && !c->paused;
}
float Tweener::Elapsed() const {
    auto c = core();
    if (!c) return 0;
    // Delay 0.5 and elapsed 0.8 give 0.3; during the delay the result is 0.
    double e = c->elapsed - c->delay;
    return e > 0 ? static_cast<float>(e) : 0.0f;
}
float Tweener::Duration() const {
    auto c = core();
    return c ? c->duration : 0;
}
