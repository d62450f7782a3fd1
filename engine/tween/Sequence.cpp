/*
 * Builds a timeline through a handle. Each building call looks up the SequenceCore behind the
 * handle and does nothing if there is none or it was killed. A tween to be placed goes through
 * Adopt, which takes it off the tween manager, and its core then joins the timeline.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace {
// Null for an empty handle and also for one that holds an ordinary tween.
SequenceCore* Seq(const Tweener& t) { return dynamic_cast<SequenceCore*>(t.core().get()); }

// Takes the tween off the manager so only the sequence drives it.
std::shared_ptr<TweenCore> Adopt(const Tweener& t) {
    auto c = t.core();
    // An empty or killed tween is skipped without a message.
    if (!c || c->killed) return nullptr;
    if (c->inSequence) {
        Debug::LogError("A tween can be placed in one sequence only");
        return nullptr;
    }
    if (Engine* e = Engine::CurrentOrNull()) e->tweens().Detach(c.get());
    return c;
}
}  // namespace

Sequence Sequence::Append(const Tweener& t) const {
    // The sequence is tested before Adopt runs, so a killed sequence leaves the tween with the
    // manager.
    if (auto* s = Seq(*this); s && !s->killed)
        if (auto c = Adopt(t)) s->Insert(s->end(), std::move(c));
    return *this;
}

Sequence Sequence::Join(const Tweener& t) const {
    // The start mark follows the last tween placed by any call; intervals and callbacks do not
    // move it.
    if (auto* s = Seq(*this); s && !s->killed)
        if (auto c = Adopt(t)) s->Insert(s->lastStart(), std::move(c));
    return *this;
}

Sequence Sequence::Prepend(const Tweener& t) const {
    if (auto* s = Seq(*this); s && !s->killed)
        if (auto c = Adopt(t)) s->Prepend(std::move(c));
    return *this;
}

Sequence Sequence::Insert(float at, const Tweener& t) const {
    if (auto* s = Seq(*this); s && !s->killed)
        if (auto c = Adopt(t)) s->Insert(at < 0 ? 0 : at, std::move(c));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* s = Seq(*this); s && !s->killed && seconds > 0) s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    if (auto* s = Seq(*this); s && !s->killed) s->InsertCallback(s->end(), std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> fn) const {
    if (auto* s = Seq(*this); s && !s->killed) s->InsertCallback(at < 0 ? 0 : at, std::move(fn));
    return *this;
}

void Sequence::Complete(bool withCallbacks) const {
    if (auto c = core()) c->CompleteNow(withCallbacks);
}
