#pragma once
// A handle to a tween (or sequence). Safe to keep in a field: once the tween ended or was killed the
// calls do nothing and IsActive() is false.
//
//   Tweener tw = Tween::LocalMove(tr, {0, 300, 0}, 0.1f).SetEase(Ease::InOutBounce).OnComplete([this] { Land(); });
//   tw.Kill();          // stop where it is, no callback
//   tw.Complete();      // jump to the end and fire OnComplete
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

class Tweener {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<TweenCore> core) : core_(core) {}

    Tweener SetEase(Ease e) const;
    Tweener SetDelay(float seconds) const;
    Tweener SetLoops(int loops, LoopType type = LoopType::Restart) const;  // -1: forever
    Tweener SetUpdate(bool unscaledTime) const;                            // true: ignores the time scale
    Tweener SetRelative(bool on = true) const;                             // end value is an offset
    Tweener OnStart(std::function<void()> fn) const;
    Tweener OnUpdate(std::function<void()> fn) const;
    Tweener OnComplete(std::function<void()> fn) const;
    Tweener OnKill(std::function<void()> fn) const;

    // Stops it where it is; with complete=true it first jumps to the end and fires OnComplete.
    void Kill(bool complete = false) const;
    // Jumps to the end, applies the end value, fires OnComplete, ends. Infinite loops end at the end
    // of the loop they are in.
    void Complete() const;
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    bool IsPlaying() const;
    float Elapsed() const;   // delay excluded
    float Duration() const;  // one loop
    std::shared_ptr<TweenCore> core() const { return core_.lock(); }

protected:
    std::weak_ptr<TweenCore> core_;
};
