#pragma once
// An operation that completes on a later frame (a scene load). Copies share one state.
// A routine waits for it with `co_await op;`.
#include <coroutine>
#include <memory>

class AsyncOperation {
public:
    struct State {
        float progress = 0;  // 0..0.9 while loading, 1 when done
        bool isDone = false;
        bool allowSceneActivation = true;  // false holds a load at 0.9 until set again
    };

    AsyncOperation() : state_(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}

    float progress() const { return state_->progress; }
    bool isDone() const { return state_->isDone; }
    bool allowSceneActivation() const { return state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool on) { state_->allowSceneActivation = on; }
    const std::shared_ptr<State>& state() const { return state_; }

    // Awaitable from a Routine: resumes on the first routine pass after the operation is done.
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->isDone; }
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<State> state_;
};
