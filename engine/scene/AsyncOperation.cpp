/*
 * Parks the awaiting routine by recording the operation's shared state in its task; the coroutine
 * handle goes unused, as the engine knows the current task.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"

void AsyncOperation::Awaiter::await_suspend(std::coroutine_handle<>) {
    Engine& e = Engine::Current();
    routine_detail::Task* t = e.routines.Current();
    if (!t) {
        Debug::LogError("An operation was awaited outside a step routine");
        return;
    }
    t->wait = routine_detail::WaitKind::Operation;
    t->op = state;
    t->waitFrame = e.time.frameCount;
}
