/*
 * Plays a timeline of tweens and callbacks. GotoPosition turns a position into a loop and a place
 * on the timeline, and PlayTo starts, advances or completes the items reached there. An item's
 * done flag stops it from running twice in a loop, until Rewind clears it.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/scene/Handler.h"

void SequenceCore::Recompute() {
    // Starting from the old end keeps intervals, which have no item: a 1 s tween and a 2 s
    // interval still end at 3 after a callback is put at 0.5.
    double e = end_;
    for (const auto& it : items_)
        if (it.tween)
            e = std::max(e, it.at + Length(*it.tween));
        else
            e = std::max(e, it.at);
    end_ = e;
    duration = static_cast<float>(end_);
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> t) {
    t->inSequence = true;
    lastStart_ = at;
    items_.push_back(Item{at, std::move(t), {}, false});
    Recompute();
}

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    items_.push_back(Item{at, nullptr, std::move(fn), false});
    Recompute();
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> t) {
    double len = Length(*t);
    for (auto& it : items_) it.at += len;
    // Shifted by hand, since an interval at the tail has no item to carry it.
    end_ += len;
    t->inSequence = true;
    lastStart_ = 0;
    items_.insert(items_.begin(), Item{0, std::move(t), {}, false});
    Recompute();
}

void SequenceCore::Rewind() {
    for (auto& it : items_) {
        it.done = false;
        // started stays set, so a new loop neither reads start values again nor repeats OnStart.
        if (it.tween && it.tween->started && !it.tween->killed) {
            it.tween->completed = false;
            it.tween->GotoPosition(0, false);
        }
    }
}

void SequenceCore::GotoPosition(double position, bool fireCallbacks) {
    int loop = 0;
    float e = EasedAt(position, loop);
    if (loop != lastLoop_) {
        // A frame that crosses loop ends first plays out the loops it passes, so their last parts and
        // callbacks still run, once per loop.
        for (int l = lastLoop_; l < loop && !killed; ++l) {
            // The loop under way is finished from where it stands; only loops skipped whole are
            // rewound first.
            if (l > lastLoop_) Rewind();
            PlayTo(end_, fireCallbacks);
        }
        // A new loop replays everything from the start.
        lastLoop_ = loop;
        Rewind();
    }
    PlayTo(static_cast<double>(e) * end_, fireCallbacks);
}

void SequenceCore::PlayTo(double seqPos, bool fireCallbacks) {
    // Items are visited in insertion order; a callback may kill the sequence.
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        Item& it = items_[i];
        if (seqPos + 1e-9 < it.at) continue;
        if (!it.tween) {
            if (!it.done) {
                // Set even when callbacks are off, so a callback passed silently does not fire
                // later in the same loop.
                it.done = true;
                if (fireCallbacks && it.callback) RunHandler("sequence callback", [&] { it.callback(); });
            }
            continue;
        }
        TweenCore& t = *it.tween;
        if (t.killed || it.done) continue;
        if (!t.TargetAlive()) {
            t.KillNow();
            continue;
        }
        // A tween at 2 with a delay of 0.5 starts at 2.5.
        double local = seqPos - it.at - t.delay;
        if (local < 0) continue;
        if (!t.started) {
            t.started = true;
            t.Startup();
            if (t.onStart && fireCallbacks) RunHandler("tween OnStart", [&] { t.onStart(); });
        }
        if (local >= t.FullDuration()) {
            // Held to the full length, so a late frame cannot overshoot the end value.
            t.GotoPosition(t.FullDuration(), fireCallbacks);
            it.done = true;
            t.completed = true;
            if (fireCallbacks && t.onComplete) RunHandler("tween OnComplete", [&] { t.onComplete(); });
        } else {
            t.GotoPosition(local, fireCallbacks);
            if (fireCallbacks && t.onUpdate) RunHandler("tween OnUpdate", [&] { t.onUpdate(); });
        }
    }
}
