#pragma once
// A list of handlers called in the order they subscribed. Subscribe returns a handle that unsubscribes when
// it goes (keep it as a member of the subscriber), so a destroyed subscriber is never called. A handler may
// unsubscribe itself or others while the list is being notified; those not yet called are then skipped.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~Subscription() { Cancel(); }
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Cancel();
            cancel_ = std::exchange(o.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Cancel() {
        if (cancel_) std::exchange(cancel_, nullptr)();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class... Args>
class Notifier {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler h) {
        int id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(h))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) std::erase_if(s->entries, [id](const Entry& e) { return e.id == id; });
        });
    }

    void Notify(Args... args) const {
        auto state = state_;  // a handler may destroy the notifier's owner
        std::vector<Entry> snapshot = state->entries;
        for (const auto& e : snapshot) {
            bool live = false;
            for (const auto& cur : state->entries) live = live || cur.id == e.id;
            if (live) (*e.handler)(args...);
        }
    }

    size_t size() const { return state_->entries.size(); }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        int nextId = 0;
        std::vector<Entry> entries;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
