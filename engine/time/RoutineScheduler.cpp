/*
 * Runs coroutines as tasks, one step at a time, from Start and then from the per-frame Resume
 * pass. Start runs the first step at once; each step must leave a wait on the task, which Ready
 * tests in later passes. Ending a task is split in two: Finish marks it and destroys its frames,
 * while Compact later removes the entry and frees its index. That split lets routines start and
 * stop one another in the middle of a pass without breaking the loops over order_.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Handler.h"
#include "engine/scene/Object.h"

using routine_detail::Task;
using routine_detail::WaitKind;

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(ObjectId host, Routine routine, std::string name, std::string label) {
    if (!routine.valid()) return {};
    uint32_t index;
    if (!freeIndices_.empty()) {
        index = freeIndices_.back();
        freeIndices_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(nullptr);
        // Generations start at 1 because 0 marks an empty handle.
        generations_.push_back(1);
    }
    auto task = std::make_unique<Task>();
    Task* t = task.get();
    t->index = index;
    t->generation = generations_[index];
    t->host = host;
    t->name = std::move(name);
    t->label = std::move(label);
    t->root = routine.Release();
    t->top = t->root;
    t->root.promise().task = t;
    slots_[index] = t;
    // The task must be registered before its first step, which may already start or stop routines.
    // It sits behind a unique_ptr, so t stays valid when order_ grows.
    order_.push_back(std::move(task));
    // A routine that ends within its first step still gives a non-empty handle; it just reads as
    // not running.
    RoutineHandle h{index, t->generation};
    Step(*t);  // the first step runs now
    return h;
}

Task* RoutineScheduler::Find(RoutineHandle h) const {
    if (h.generation == 0 || h.index >= slots_.size()) return nullptr;
    Task* t = slots_[h.index];
    // A finished task keeps its slot until Compact, and a reused slot carries a newer generation,
    // so an old handle matches neither.
    if (!t || t->generation != h.generation || t->finished) return nullptr;
    return t;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const { return Find(h) != nullptr; }

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    for (const auto& t : order_) n += !t->finished;
    return n;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    Task* t = Find(h);
    if (!t) return;
    // A frame that is executing can't be destroyed under itself, so a running task is only
    // flagged; Step finishes it once the resume returns.
    if (t->running)
        t->stopRequested = true;  // ends at its next wait
    else
        Finish(*t);
}

void RoutineScheduler::StopAllOn(ObjectId host) {
    // Looped by index with the size read afresh: Finish runs destructors of frame locals, which
    // may call back and add tasks to order_, invalidating iterators.
    for (size_t i = 0; i < order_.size(); ++i) {
        Task* t = order_[i].get();
        if (t->finished || t->host != host) continue;
        if (t->running)
            t->stopRequested = true;
        else
            Finish(*t);
    }
}

void RoutineScheduler::StopAllOnHosts(const std::function<bool(ObjectId)>& onHost) {
    for (size_t i = 0; i < order_.size(); ++i) {
        Task* t = order_[i].get();
        if (t->finished || !onHost(t->host)) continue;
        if (t->running)
            t->stopRequested = true;
        else
            Finish(*t);
    }
}

void RoutineScheduler::StopByName(ObjectId host, const std::string& name) {
    for (size_t i = 0; i < order_.size(); ++i) {
        Task* t = order_[i].get();
        if (t->finished || t->host != host || t->name.empty() || t->name != name) continue;
        if (t->running)
            t->stopRequested = true;
        else
            Finish(*t);
    }
}

void RoutineScheduler::StopEverything() {
    for (size_t i = 0; i < order_.size(); ++i) {
        Task* t = order_[i].get();
        if (!t->finished) {
            if (t->running) {
                t->stopRequested = true;
                continue;
            }
            Finish(*t);
        }
    }
    // Inside a step the entries must stay, since that step still uses its Task; a later Resume
    // pass compacts them.
    if (!current_) Compact();
}

void RoutineScheduler::Finish(Task& t) {
    if (t.finished) return;
    // Set before anything is destroyed, so a destructor that calls back into a stop function finds
    // the task already finished and the frame is not destroyed twice.
    t.finished = true;
    t.pred = nullptr;
    t.op.reset();
    if (t.index < generations_.size()) {
        // Makes existing handles stale: after {3, 7} ends, index 3 hands out generation 8. A wrap
        // to 0 is moved on to 1, since 0 means empty.
        if (++generations_[t.index] == 0) generations_[t.index] = 1;
    }
    dirty_ = true;
    // Destroying the outermost frame destroys the nested ones it holds; their destructors may call back.
    Routine::Handle root = std::exchange(t.root, {});
    t.top = {};
    if (root) root.destroy();
}

void RoutineScheduler::Step(Task& t) {
    // Steps nest when a routine starts another from its body, so the outer task is put back as
    // current afterwards.
    Task* saved = current_;
    current_ = &t;
    t.running = true;
    // Cleared so that a wait left from the previous step can't pass for a new one; None after the
    // resume means nothing the scheduler knows was awaited.
    t.wait = WaitKind::None;
    {
        handler_detail::Scope scope(t.label, ObjectTable::Resolve(t.host));
        t.top.resume();
    }
    t.running = false;
    current_ = saved;
    // Completion is tested before the stop request, so an error that ended the routine is logged
    // even if a stop was asked for in the same step.
    if (t.root.done()) {
        if (auto e = t.root.promise().error) {
            try {
                std::rethrow_exception(e);
            } catch (const RefEmptyError& x) {
                handler_detail::LogFault(t.label, x.what(), true);
            } catch (const std::exception& x) {
                handler_detail::LogFault(t.label, x.what(), false);
            } catch (...) {
                handler_detail::LogFault(t.label, "unknown exception", false);
            }
        }
        Finish(t);
    } else if (t.stopRequested) {
        Finish(t);
    } else if (t.wait == WaitKind::None) {
        Debug::LogError("Step routine " + t.label + " waited on something the engine can't resume; stopped");
        Finish(t);
    }
}

bool RoutineScheduler::Ready(Task& t, int64_t frame, double scaled, double unscaled) {
    switch (t.wait) {
        case WaitKind::None:
            return false;
        case WaitKind::Frame:
            return frame > t.waitFrame;
        case WaitKind::Scaled:
            // A timed wait takes at least one frame, even for 0 seconds. The small tolerance
            // absorbs rounding in the summed time: for a wait of 0.5, an elapsed 0.49999995
            // already counts.
            return frame > t.waitFrame && scaled - t.waitStart + 1e-7 >= static_cast<double>(t.waitSeconds);
        case WaitKind::Realtime:
            return frame > t.waitFrame && unscaled - t.waitStart + 1e-7 >= static_cast<double>(t.waitSeconds);
        case WaitKind::Until: {
            if (!t.pred) return true;
            bool result = false;
            // With invert false the wait ends when the predicate gives true, with invert true when
            // it gives false.
            bool ok = RunHandler(t.label, ObjectTable::Resolve(t.host), [&] { result = t.pred() != t.invert; });
            if (!ok) {
                // A predicate that fails ends the routine; otherwise it would fail again on every
                // pass.
                Finish(t);
                return false;
            }
            return result;
        }
        case WaitKind::Routine:
            // The wait ends whether the other routine completed or was stopped, and an empty
            // handle doesn't wait at all.
            return !IsRunning(t.waitRoutine);
        case WaitKind::Operation:
            return !t.op || t.op->isDone;
    }
    return false;
}

void RoutineScheduler::Resume(int64_t frame, double scaledTime, double unscaledTime) {
    resuming_ = true;
    for (size_t i = 0; i < order_.size(); ++i) {
        Task* t = order_[i].get();
        if (t->finished || t->running) continue;
        // A routine whose host is gone is ended without another resume, so its remaining code
        // doesn't run.
        if (!ObjectTable::IsLive(t->host)) {
            Finish(*t);
            continue;
        }
        // Started during this pass: its first step ran already, its waits count from now.
        if (Ready(*t, frame, scaledTime, unscaledTime) && !t->finished) Step(*t);
    }
    resuming_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty_ || current_) return;
    dirty_ = false;
    size_t w = 0;
    for (size_t r = 0; r < order_.size(); ++r) {
        if (order_[r]->finished) {
            uint32_t idx = order_[r]->index;
            // The index becomes free only here, once no entry in order_ uses it any more.
            if (idx < slots_.size() && slots_[idx] == order_[r].get()) {
                slots_[idx] = nullptr;
                freeIndices_.push_back(idx);
            }
            continue;
        }
        // Shifts the survivors down and keeps start order. For [A, B, C] with B finished, C moves
        // to position 1, which frees B's Task, and the resize drops the emptied last entry.
        if (w != r) order_[w] = std::move(order_[r]);
        ++w;
    }
    order_.resize(w);
}
