#pragma once
// One running tween or sequence. Game code holds a Tweener handle; engine parts with their own
// animated values (canvas-group alpha, colours, slider values, texts) either use Tween::To with a
// getter and setter, or derive from TweenCore and add it with Tween::Add.
//
// Timing: `elapsed` counts from creation, delay included. The start value is read when the delay
// has passed (at the first advance after it), so a tween started after a placement begins from it.
// Each loop maps its local time through the ease; Yoyo runs odd loops backwards, Incremental shifts
// value tweens by their change each loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ObjectTable.h"
#include "engine/tween/Ease.h"

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // ---- options ----
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool unscaled = false;
    bool relative = false;
    ObjectId target;       // the tween dies when this object (or component) is destroyed; none: lives on
    ObjectId owner;        // the target's scene object (the target itself for an object)
    std::string property;  // a later standalone tween on the same target and property takes over
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // ---- state ----
    double elapsed = 0;
    bool started = false;  // start values read
    bool killed = false;
    bool completed = false;
    bool paused = false;
    bool inSequence = false;

    // Reads the start values (the delay has passed).
    virtual void Startup() {}
    // Sets the animated value for eased progress `t` of loop `loop` (0-based).
    virtual void Apply(float t, int loop) = 0;
    virtual bool TargetAlive() const;
    // Sequences drive their children and fire their callbacks; plain tweens apply.
    virtual void GotoPosition(double position, bool fireCallbacks);

    float FullDuration() const;  // delay excluded; infinite loops give a huge value
    bool Infinite() const { return loops < 0; }

    // Advances by dt (delay included); fires onStart/onUpdate/onComplete inside handler boundaries.
    // Returns true while it still runs.
    bool Advance(float dt);
    // Jumps to the end of every loop, applies the end value and fires onComplete (once).
    void CompleteNow(bool withCallbacks);
    void KillNow();

protected:
    float EasedAt(double positionInTween, int& loop) const;
};
