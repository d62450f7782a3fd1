/*
 * Steps one tween through its delay, start, updates and end. Advance adds time and turns it into a
 * position, GotoPosition eases that into a value for Apply, and both normal finish and CompleteNow
 * end in KillNow. Handlers may kill the tween or its target, so state is checked again after
 * onStart.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/scene/Handler.h"

namespace {
void Fire(const std::function<void()>& fn, const char* what) {
    if (fn) RunHandler(what, [&] { fn(); });
}
}  // namespace

bool TweenCore::TargetAlive() const {
    // An empty id counts as alive, so a tween with neither target nor owner is never stopped here.
    return (!target || ObjectTable::IsLive(target)) && (!owner || ObjectTable::IsLive(owner));
}

float TweenCore::FullDuration() const {
    if (Infinite()) return std::numeric_limits<float>::max();
    return duration * static_cast<float>(loops < 1 ? 1 : loops);
}

float TweenCore::EasedAt(double pos, int& loop) const {
    int total = loops < 1 ? (Infinite() ? std::numeric_limits<int>::max() : 1) : loops;
    double local;
    if (duration <= 0) {
        loop = Infinite() ? 0 : total - 1;
        local = 1;
    } else {
        double k = std::floor(pos / duration);
        // Without this clamp the exact end would read as the start of an extra loop: duration 0.5,
        // loops 2, pos 1.0 gives k = 2, held at loop 1, local 1.
        if (!Infinite() && k >= total) {
            loop = total - 1;
            local = 1;
        } else {
            loop = static_cast<int>(k);
            local = (pos - k * duration) / duration;
        }
    }
    float t = static_cast<float>(local);
    if (loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1 - t;
    return Easing::Evaluate(ease, t);
}

void TweenCore::GotoPosition(double position, bool) {
    int loop = 0;
    float e = EasedAt(position, loop);
    Apply(e, loop);
}

bool TweenCore::Advance(float dt) {
    if (killed) return false;
    if (paused) return true;
    if (!TargetAlive()) {
        // Sets the flag directly instead of calling KillNow, so onKill stays silent when the
        // target is gone.
        killed = true;
        return false;
    }
    elapsed += dt;
    if (elapsed < delay) return true;
    double pos = elapsed - delay;
    if (!started) {
        started = true;
        Startup();
        Fire(onStart, "tween OnStart");
        if (killed || !TargetAlive()) return false;
    }
    if (!Infinite() && pos >= FullDuration()) {
        GotoPosition(FullDuration(), true);
        // Set before the handlers run, so a CompleteNow from inside them returns early and
        // onComplete can't fire twice.
        completed = true;
        Fire(onUpdate, "tween OnUpdate");
        Fire(onComplete, "tween OnComplete");
        KillNow();
        return false;
    }
    GotoPosition(pos, true);
    Fire(onUpdate, "tween OnUpdate");
    return !killed;
}

void TweenCore::CompleteNow(bool withCallbacks) {
    if (killed || completed) return;
    if (!TargetAlive()) {
        KillNow();
        return;
    }
    if (!started) {
        started = true;
        Startup();
        Fire(onStart, "tween OnStart");
        if (killed) return;
    }
    double end;
    if (Infinite()) {
        double pos = std::max(0.0, elapsed - delay);
        // With duration 0.5 and pos 1.2, two loops are done and end becomes 1.5.
        end = duration > 0 ? (std::floor(pos / duration) + 1) * duration : 0;
        // The end of the loop it is in, mapped as a finished loop.
        int loop = duration > 0 ? static_cast<int>(std::floor(pos / duration)) : 0;
        float t = (loopType == LoopType::Yoyo && loop % 2 == 1) ? 0.0f : 1.0f;
        Apply(Easing::Evaluate(ease, t), loop);
    } else {
        end = FullDuration();
        GotoPosition(end, withCallbacks);
    }
    elapsed = delay + end;
    completed = true;
    Fire(onComplete, "tween OnComplete");
    KillNow();
}

void TweenCore::KillNow() {
    if (killed) return;
    // Marked first, so an onKill handler that kills the tween again hits the guard above.
    killed = true;
    Fire(onKill, "tween OnKill");
}
