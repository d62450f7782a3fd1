#pragma once
// Engine-internal: the running tweens, advanced once per frame in the tween pass.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/TweenCore.h"

class TweenManager {
public:
    ~TweenManager();
    void Add(const std::shared_ptr<TweenCore>& t);  // applies the takeover rule
    void Detach(TweenCore* t);                      // moved into a sequence
    void Advance(float scaledDt, float unscaledDt);
    int KillTarget(ObjectId target, bool complete);
    // Kills, without completing, the tweens on any of the ranked targets, lowest rank first and in start order
    // within a rank. `rankOf` tells whether an id is one of them and sets its rank. Tweens put on them by
    // OnKill handlers go too.
    int KillTargets(const std::function<bool(ObjectId, size_t&)>& rankOf);
    int CompleteTarget(ObjectId target);
    bool Tweening(ObjectId target) const;
    void KillAll(bool complete);
    int Count() const;

private:
    bool Matches(const TweenCore& t, ObjectId target) const;
    void Unkey(TweenCore* t);
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::map<std::pair<uint64_t, std::string>, TweenCore*> byProperty_;
    bool advancing_ = false;
};
