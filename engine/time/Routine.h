#pragma once
// Step routines: C++20 coroutines run by a Behaviour.
//
//   Routine GameManager::CoChromatic() {           // a member coroutine; parameters by value only
//       while (ca.intensity < 1.0f) { ca.intensity += 0.1f; co_await Wait(0.03f); }
//       co_await NextFrame();
//       co_await SubStep(3);                        // a nested routine: runs now, resumes us when it ends
//       UiStartButton->SetActive(true);             // Refs re-resolve after every co_await
//   }
//   RoutineHandle h = StartCoroutine(CoChromatic());   // first step runs before StartCoroutine returns
//   StopCoroutine(h);
//
// Awaitables (Wait.h): Wait(s) (scaled time), WaitRealtime(s), NextFrame(), Until(pred), While(pred),
// WaitFor(handle), a nested Routine, an AsyncOperation.
// Rules on this compiler (GCC 12): no co_await in an expression that also holds a lambda with
// captures (make the lambda a named variable first), no reference parameters, no capturing lambda
// that is itself a coroutine.
//
// A Routine that is never started destroys its frame unrun. A routine of a component keeps that
// component's memory alive while it runs, so a routine hosted on another object never touches freed
// memory; Refs to the destroyed component read empty.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

class Component;
std::shared_ptr<Component> KeepComponentAlive(Component& c);

namespace routine_detail {
struct Task;
}

// A started routine; empty when the start was refused. Stays valid (IsRunning false) after it ends.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsRunning() const;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::exception_ptr error;
        std::coroutine_handle<> parent;  // the routine awaiting this one, when nested
        routine_detail::Task* task = nullptr;
        std::shared_ptr<Component> keepAlive;

        promise_type() = default;
        template <class Self, class... A>
        explicit promise_type(Self& self, A&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>)
                keepAlive = KeepComponentAlive(const_cast<std::remove_cvref_t<Self>&>(self));
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle Release() { return std::exchange(h_, {}); }  // the scheduler takes the frame

    // co_await a nested routine: it runs at once; the awaiting routine resumes right after it ends.
    // An error in the nested routine propagates to the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };
    NestedAwaiter operator co_await() & { return NestedAwaiter{h_}; }
    NestedAwaiter operator co_await() && { return NestedAwaiter{h_}; }

private:
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};
