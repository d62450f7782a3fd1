#pragma once
// A list of listeners a widget calls (a button's click, a slider's value change). Each listener runs as
// its own handler: a failure inside one is logged and the others still run.
//
//   button->onClick.AddListener([this] { TouchAction(); });
//   slider->onValueChanged.AddListener([this](float v) { ChangeScreenSize(v); });
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Handler.h"

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // `what` names the handler in log lines ("Button.onClick on 'Button_OK'").
    void Invoke(const std::string& what, Args... args) {
        auto copy = listeners_;  // a listener may add or remove listeners
        for (auto& listener : copy) RunHandler(what, [&] { listener.second(args...); });
    }
    void Invoke(Args... args) { Invoke("UI event", args...); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};
