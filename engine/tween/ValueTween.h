/*
 * Moves one value from start to end: Startup reads the start through the getter and fixes the end,
 * and Apply then sends the mix for progress t to the setter, so Startup has to run first.
 */
#pragma once
// A tween of one value read and written through a getter and a setter.
#include <functional>

#include "engine/tween/TweenCore.h"

template <class V>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<V()> getter, std::function<void(const V&)> setter, const V& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), endInput_(end) {}

    void Startup() override {
        start_ = getter_ ? getter_() : V{};
        end_ = relative ? start_ + endInput_ : endInput_;
    }
    void Apply(float t, int loop) override {
        if (!setter_) return;
        V from = start_, to = end_;
        // With start 10 and end 15, loop 2 runs from 20 to 25.
        if (loopType == LoopType::Incremental && loop > 0) {
            V change = end_ - start_;
            from = start_ + change * static_cast<float>(loop);
            to = from + change;
        }
        setter_(from + (to - from) * t);
    }

private:
    std::function<V()> getter_;
    std::function<void(const V&)> setter_;
    V endInput_{}, start_{}, end_{};
};
