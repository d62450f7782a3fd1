/*
 * Holds the items of a timeline and its total length, which is copied to the inherited duration
 * whenever it changes.
 */
#pragma once
// Engine-internal: the timeline behind a Sequence handle.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

class SequenceCore : public TweenCore {
public:
    // Any other ease would bend the timing of the whole timeline, not just one value.
    SequenceCore() { ease = Ease::Linear; }

    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool done = false;
    };

    void Insert(double at, std::shared_ptr<TweenCore> t);
    void InsertCallback(double at, std::function<void()> fn);
    void Prepend(std::shared_ptr<TweenCore> t);
    // Leaves no item behind; it moves the end, so the next append starts later.
    void AppendInterval(double seconds) {
        end_ += seconds;
        duration = static_cast<float>(end_);
    }
    double end() const { return end_; }
    double lastStart() const { return lastStart_; }

    // A sequence has no value of its own to write; GotoPosition does the work.
    void Apply(float, int) override {}
    void GotoPosition(double position, bool fireCallbacks) override;

private:
    // The delay counts as part of the room a tween takes.
    static double Length(const TweenCore& t) { return t.delay + static_cast<double>(t.FullDuration()); }
    void Recompute();
    void Rewind();                                   // every item back to the loop start
    void PlayTo(double seqPos, bool fireCallbacks);  // runs the items reached by seqPos
    std::vector<Item> items_;
    double end_ = 0;
    double lastStart_ = 0;
    int lastLoop_ = 0;
};
