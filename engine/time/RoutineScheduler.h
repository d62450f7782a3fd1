#pragma once
// Engine-internal: the running step routines and their waits. Game code uses Behaviour's
// StartCoroutine/StopCoroutine and the awaitables of Wait.h.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/ObjectTable.h"
#include "engine/time/Routine.h"

namespace routine_detail {

enum class WaitKind { None, Frame, Scaled, Realtime, Until, Routine, Operation };

struct Task {
    uint32_t index = 0, generation = 0;
    ObjectId host;                // the behaviour it runs on
    std::string name;             // set when started by name
    std::string label;            // for log lines
    Routine::Handle root;         // the outermost frame (owned)
    std::coroutine_handle<> top;  // the innermost frame waiting now
    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;  // frame the wait began in
    double waitStart = 0;   // scaled or unscaled time the wait began at
    float waitSeconds = 0;
    bool invert = false;
    std::function<bool()> pred;
    RoutineHandle waitRoutine;
    std::shared_ptr<AsyncOperation::State> op;
    bool running = false;  // inside a resume now
    bool stopRequested = false;
    bool finished = false;
};

}  // namespace routine_detail

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // Takes the routine and runs its first step now.
    RoutineHandle Start(ObjectId host, Routine routine, std::string name, std::string label);
    void Stop(RoutineHandle h);
    void StopAllOn(ObjectId host);
    // Stops the routines whose host the test picks (a whole tree going at once asks once per routine).
    void StopAllOnHosts(const std::function<bool(ObjectId)>& onHost);
    void StopByName(ObjectId host, const std::string& name);
    void StopEverything();  // engine shutdown
    bool IsRunning(RoutineHandle h) const;
    size_t RunningCount() const;

    // The routine pass of a frame: resumes every routine whose wait is over.
    void Resume(int64_t frame, double scaledTime, double unscaledTime);

    // Used by the awaitables: the task now executing.
    routine_detail::Task* Current() const { return current_; }

private:
    routine_detail::Task* Find(RoutineHandle h) const;
    bool Ready(routine_detail::Task& t, int64_t frame, double scaled, double unscaled);
    void Step(routine_detail::Task& t);  // resumes its top frame inside a handler boundary
    void Finish(routine_detail::Task& t);
    void Compact();

    std::vector<std::unique_ptr<routine_detail::Task>> order_;  // start order
    std::vector<routine_detail::Task*> slots_;                  // by handle index
    std::vector<uint32_t> generations_;
    std::vector<uint32_t> freeIndices_;
    routine_detail::Task* current_ = nullptr;
    bool resuming_ = false;
    bool dirty_ = false;
};
