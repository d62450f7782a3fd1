#pragma once
// Puts a per-frame system of this layer (animation, particles, sound) into the current engine the first
// time something needs it, and exactly once per engine: tests make a fresh engine per test, and an engine
// that ends takes its systems with it.
//
//   static SystemHook hook(FramePhase::AfterTweens, "Animators", [] { Animator::UpdateAll(); });
//   hook.Ensure();   // e.g. when an Animator is enabled
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"

class SystemHook {
public:
    SystemHook(FramePhase phase, std::string name, std::function<void()> fn)
        : phase_(phase), name_(std::move(name)), fn_(std::move(fn)) {}

    // Adds the system to the current engine unless it is already there. Does nothing without an engine.
    void Ensure();

private:
    struct Entry {
        Engine* engine;
        std::weak_ptr<int> token;  // expires when the engine drops the system
    };
    FramePhase phase_;
    std::string name_;
    std::function<void()> fn_;
    std::vector<Entry> entries_;
};
