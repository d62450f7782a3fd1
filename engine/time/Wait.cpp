/*
 * Fills in the wait record on a suspending routine's task: the kind of wait, the frame it began
 * on, and whatever that kind needs, such as a start time or a predicate. A handle whose promise
 * has no task leaves no record.
 */
#include "engine/time/Wait.h"

#include "engine/scene/Engine.h"
#include "engine/time/RoutineScheduler.h"

using routine_detail::WaitKind;

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto* t = h.promise().task;
    if (!t) return;
    const TimeState& ts = Engine::Current().time;
    t->wait = realtime ? WaitKind::Realtime : WaitKind::Scaled;
    // The start must come from the same clock as the kind set above.
    t->waitStart = realtime ? ts.unscaledTime : ts.time;
    t->waitSeconds = seconds;
    t->waitFrame = ts.frameCount;
}

void WaitNextFrame::await_suspend(Routine::Handle h) const {
    auto* t = h.promise().task;
    if (!t) return;
    t->wait = WaitKind::Frame;
    t->waitFrame = Engine::Current().time.frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto* t = h.promise().task;
    if (!t) return;
    t->wait = WaitKind::Until;
    t->pred = pred;
    t->invert = invert;
    t->waitFrame = Engine::Current().time.frameCount;
}

void WaitRoutine::await_suspend(Routine::Handle h) const {
    auto* t = h.promise().task;
    if (!t) return;
    t->wait = WaitKind::Routine;
    t->waitRoutine = handle;
    t->waitFrame = Engine::Current().time.frameCount;
}
