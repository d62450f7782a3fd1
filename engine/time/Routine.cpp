/*
 * Passes control between nested coroutines: awaiting a child records its parent and switches
 * straight into it, and the child's end switches back. The task's top follows along, so the
 * scheduler resumes the innermost frame.
 */
#include "engine/time/Routine.h"

#include "engine/scene/Engine.h"
#include "engine/time/RoutineScheduler.h"

bool RoutineHandle::IsRunning() const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->routines.IsRunning(*this);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        if (p.task) p.task->top = p.parent;
        return p.parent;
    }
    // An outermost frame has nobody to continue, so control returns to the caller of resume().
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    cp.parent = parent;
    cp.task = parent.promise().task;
    if (cp.task) cp.task->top = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().error) {
        auto e = child.promise().error;
        // Cleared before the rethrow, so the child's promise no longer holds the error.
        child.promise().error = nullptr;
        std::rethrow_exception(e);
    }
}
