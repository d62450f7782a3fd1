/*
 * Keeps the running tweens in start order, plus a map from target and property to the tween that
 * holds them. Killed or detached tweens are skipped at once but normally leave the list when
 * Advance compacts it. Handlers may add tweens during a walk, so the loops that run them use
 * indexes and hold their own shared pointer.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

TweenManager::~TweenManager() {
    // The map holds raw pointers into the list, so it goes first. No onKill runs here.
    byProperty_.clear();
    tweens_.clear();
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& t) {
    if (!t) return;
    if (t->target && !t->property.empty()) {
        auto key = std::make_pair(t->target.Packed(), t->property);
        auto it = byProperty_.find(key);
        if (it != byProperty_.end() && it->second != t.get()) {
            TweenCore* old = it->second;
            if (!old->killed && !old->inSequence) old->KillNow();  // the later tween takes the property over
        }
        // Looked up afresh, since the onKill handler above may have changed the map.
        byProperty_[key] = t.get();
    }
    tweens_.push_back(t);
}

// The key is rebuilt from the tween's current target and property, so neither may change while it
// is listed.
void TweenManager::Unkey(TweenCore* t) {
    if (!t->target || t->property.empty()) return;
    auto it = byProperty_.find(std::make_pair(t->target.Packed(), t->property));
    // A later tween may already hold this key; its entry must survive the removal of the old one.
    if (it != byProperty_.end() && it->second == t) byProperty_.erase(it);
}

void TweenManager::Detach(TweenCore* t) {
    t->inSequence = true;
    Unkey(t);
    // During a pass, erasing would shift the indexes Advance is using; the inSequence flag makes
    // its compaction drop the entry instead.
    if (!advancing_)
        tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [t](const auto& p) { return p.get() == t; }),
                      tweens_.end());
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
    advancing_ = true;
    // The count is fixed up front, so tweens added by handlers wait for the next pass.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];  // kept alive through its callbacks
        if (t->killed || t->inSequence) continue;
        t->Advance(t->unscaled ? unscaledDt : scaledDt);
    }
    advancing_ = false;
    size_t w = 0;
    for (size_t r = 0; r < tweens_.size(); ++r) {
        TweenCore* t = tweens_[r].get();
        if (t->killed || t->inSequence) {
            Unkey(t);
            continue;
        }
        // Survivors slide down in order: from A, killed B, C, the last moves to slot 1 and the
        // list shrinks to 2.
        if (w != r) tweens_[w] = std::move(tweens_[r]);
        ++w;
    }
    tweens_.resize(w);
}

bool TweenManager::Matches(const TweenCore& t, ObjectId target) const {
    // Matching the owner lets a call with an object reach tweens on its components. An empty id
    // matches nothing.
    return target && (t.target == target || t.owner == target);
}

int TweenManager::KillTarget(ObjectId target, bool complete) {
    int n = 0;
    // The size is read again each step, so tweens that handlers add to this target are killed too.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->killed || t->inSequence || !Matches(*t, target)) continue;
        if (complete) t->CompleteNow(true);
        t->KillNow();
        ++n;
    }
    return n;
}

int TweenManager::KillTargets(const std::function<bool(ObjectId, size_t&)>& rankOf) {
    int n = 0;
    // Each round catches tweens started by the previous round's onKill handlers; the cap ends the
    // loop if handlers keep adding more.
    for (int round = 0; round < 100; ++round) {
        std::vector<std::pair<size_t, std::shared_ptr<TweenCore>>> due;
        for (const auto& t : tweens_) {
            if (t->killed || t->inSequence) continue;
            size_t rank = 0;
            if ((t->target && rankOf(t->target, rank)) || (t->owner && rankOf(t->owner, rank)))
                due.emplace_back(rank, t);
        }
        if (due.empty()) break;
        // Tweens are mostly made in the order of the tree they move: sorting is then only a check.
        const auto byRank = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(due.begin(), due.end(), byRank)) std::stable_sort(due.begin(), due.end(), byRank);
        for (auto& [rank, t] : due) {
            // An earlier handler in this round may have killed it or moved it into a sequence.
            if (t->killed || t->inSequence) continue;
            t->KillNow();
            ++n;
        }
    }
    return n;
}

int TweenManager::CompleteTarget(ObjectId target) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->killed || t->inSequence || !Matches(*t, target)) continue;
        t->CompleteNow(false);
        ++n;
    }
    return n;
}

bool TweenManager::Tweening(ObjectId target) const {
    for (const auto& t : tweens_)
        if (!t->killed && !t->inSequence && Matches(*t, target)) return true;
    return false;
}

void TweenManager::KillAll(bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->killed || t->inSequence) continue;
        if (complete) t->CompleteNow(true);
        t->KillNow();
    }
    // Mid-pass the killed entries stay for Advance to compact, as it is still indexing the list.
    if (!advancing_) {
        tweens_.clear();
        byProperty_.clear();
    }
}

int TweenManager::Count() const {
    int n = 0;
    // Paused tweens and those still in their delay count as well.
    for (const auto& t : tweens_) n += !t->killed && !t->inSequence;
    return n;
}
