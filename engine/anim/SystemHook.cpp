#include "engine/anim/SystemHook.h"

#include <algorithm>

void SystemHook::Ensure() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    std::erase_if(entries_, [](const Entry& e) { return e.token.expired(); });
    // An engine at a reused address has a fresh system list, so its old entry has expired already.
    for (const auto& e : entries_)
        if (e.engine == engine) return;
    auto token = std::make_shared<int>(0);
    std::function<void()> fn = fn_;
    engine->AddSystem(phase_, name_, [token, fn] { fn(); });
    entries_.push_back({engine, token});
}
