#pragma once
// A timeline of tweens, intervals and callbacks. Tweens placed in a sequence stop running on their own
// and are driven by it (their start values are read when the timeline reaches them).
//
//   Sequence s = Tween::NewSequence();
//   s.Append(Tween::Fade(...0.2...)).AppendInterval(2).Append(Tween::Fade(...0.4...)).AppendCallback(fn);
#include <functional>

#include "engine/tween/Tweener.h"

class Sequence : public Tweener {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tweener(std::move(core)) {}

    Sequence Append(const Tweener& t) const;   // after everything so far
    Sequence Join(const Tweener& t) const;     // at the start of the last appended item
    Sequence Prepend(const Tweener& t) const;  // at the start, moving the rest later
    Sequence Insert(float at, const Tweener& t) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float at, std::function<void()> fn) const;

    // Complete() on a sequence fires the sequence's OnComplete; with callbacks, also the OnComplete of
    // its tweens and its callbacks not reached yet.
    void Complete(bool withCallbacks = false) const;
};
