#pragma once
// What a Routine can wait for.
//  Wait(s): resumes on the first later frame at which the scaled time since the wait began reaches s;
//           a wait shorter than one frame (0, 0.0001) lasts exactly one frame.
//  WaitRealtime(s): the same in unscaled time.
//  NextFrame(): resumes on the next frame's routine pass.
//  Until(pred): tested at once; if false, tested on every later routine pass until true.
//  While(pred): waits while pred is true (the same as Until(!pred)).
//  WaitFor(handle): until that routine has ended (at once when it already has).
// Build predicates as named variables, not inside the co_await expression:
//    auto landed = [this] { return BACK_FLG; };
//    co_await Until(landed);
#include <coroutine>
#include <functional>

#include "engine/time/Routine.h"

struct WaitSeconds {
    float seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> pred;
    bool invert = false;
    bool await_ready() const { return !pred || (pred() != invert); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRoutine {
    RoutineHandle handle;
    bool await_ready() const { return !handle.IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) { return WaitSeconds{seconds, false}; }
inline WaitSeconds WaitRealtime(float seconds) { return WaitSeconds{seconds, true}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitUntil Until(std::function<bool()> pred) { return WaitUntil{std::move(pred), false}; }
inline WaitUntil While(std::function<bool()> pred) { return WaitUntil{std::move(pred), true}; }
inline WaitRoutine WaitFor(RoutineHandle h) { return WaitRoutine{h}; }
