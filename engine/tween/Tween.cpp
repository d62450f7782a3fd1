/*
 * Builds each kind of tween and hands it to the current engine's tween manager. A factory makes a
 * core that reads its start value in Startup and writes the value for an eased progress in Apply,
 * then sets its duration, target and property. Add works out the owner from the target and
 * registers the core, so these fields must be set before it. Transform factories raise an error
 * for an empty reference, while the text, delayed-call and sequence factories accept an empty
 * target. The calls by target at the end go to the same manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/BlockPool.h"
#include "engine/core/Mathf.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Utf16.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenManager.h"

namespace {

// From the scene objects' pool: the tweens of a screen, made together, lie together for the frames that advance
// them and the destroy that kills them.
template <class T, class... A>
std::shared_ptr<T> NewTween(A&&... args) {
    // The object and its reference counts normally share one block, so a weak reference that is
    // kept holds on to the pool memory as well.
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<A>(args)...);
}

// ---- where a transform tween reads and writes ----
enum class Space { Local, World };

Vector3 GetPos(Transform* t, Space s) { return s == Space::Local ? t->localPosition : t->position(); }
void SetPos(Transform* t, Space s, const Vector3& v) {
    if (s == Space::Local)
        t->localPosition = v;
    else
        t->SetPosition(v);
}

// Base for tweens of one transform: dies with it, keyed on a property of it.
class TransformTween : public TweenCore {
public:
    TransformTween(Ref<Transform> t, Space s) : tr_(t), space_(s) {}

protected:
    // Fetched anew in each step and tested by the callers, so a step whose transform is gone does
    // nothing.
    Transform* tr() const { return tr_.get(); }
    Ref<Transform> tr_;
    Space space_;
};

// Drives one axis: 0 is x, 1 is y, anything else z. Apply reads the whole position again and
// replaces just that axis, so separate tweens can move x and y of one transform at the same time.
class MoveAxisTween : public TransformTween {
public:
    MoveAxisTween(Ref<Transform> t, Space s, int axis, float to) : TransformTween(t, s), axis_(axis), to_(to) {}
    void Startup() override {
        if (auto* t = tr()) {
            Vector3 p = GetPos(t, space_);
            start_ = axis_ == 0 ? p.x : axis_ == 1 ? p.y : p.z;
            // relative is looked at when the tween starts, not when it is made, so it can still be
            // set on the handle in between.
            end_ = relative ? start_ + to_ : to_;
        }
    }
    void Apply(float e, int loop) override {
        auto* t = tr();
        if (!t) return;
        float change = end_ - start_;
        // Each incremental loop begins where the one before ended. From 2 to 5 the change is 3, so
        // loop 2, counted from 0, begins at 2 + 3 * 2 = 8 and ends at 11.
        float from = start_ + (loopType == LoopType::Incremental ? change * static_cast<float>(loop) : 0.0f);
        Vector3 p = GetPos(t, space_);
        float v = from + change * e;
        (axis_ == 0 ? p.x : axis_ == 1 ? p.y : p.z) = v;
        SetPos(t, space_, p);
    }

private:
    int axis_;
    float to_, start_ = 0, end_ = 0;
};

// Slides in a straight line from start to end and adds arcs to y on top. power is the height of an
// arc above that line, not above the start, and a jump count below 1 is taken as 1.
class JumpTween : public TransformTween {
public:
    JumpTween(Ref<Transform> t, Space s, Vector3 to, float power, int jumps)
        : TransformTween(t, s), to_(to), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}
    void Startup() override {
        if (auto* t = tr()) {
            start_ = GetPos(t, space_);
            end_ = relative ? start_ + to_ : to_;
        }
    }
    void Apply(float e, int) override {
        auto* t = tr();
        if (!t) return;
        Vector3 p = Vector3::LerpUnclamped(start_, end_, e);
        // f is the progress within the current jump. With 2 jumps, e = 0.25 gives f = 0.5, and
        // power * 4 * 0.5 * 0.5 is the full height.
        float f = e * static_cast<float>(jumps_);
        f -= std::floor(f);
        // Keeps the landing free of any arc, also for a progress beyond 1.
        if (e >= 1) f = 0;
        p.y += power_ * 4.0f * f * (1.0f - f);  // one parabola per jump
        SetPos(t, space_, p);
    }

private:
    Vector3 to_, start_, end_;
    float power_;
    int jumps_;
};

// Travels a path at a speed that does not depend on how far apart its points lie. Startup measures
// the curve into a table that pairs curve parameters with the length covered so far; Apply picks a
// length from the eased progress and uses the table to turn it back into a parameter.
class PathTween : public TransformTween {
public:
    // The lower limit of 1 matters: Startup divides by the resolution, and each segment needs at
    // least one sample.
    PathTween(Ref<Transform> t, Space s, std::vector<Vector3> pts, PathType type, int resolution)
        : TransformTween(t, s), input_(std::move(pts)), type_(type), resolution_(std::clamp(resolution, 1, 100)) {}

    void Startup() override {
        auto* t = tr();
        if (!t) return;
        Vector3 start = GetPos(t, space_);
        pts_.clear();
        // The position at the start becomes the first point, so n given points make n segments.
        pts_.push_back(start);
        // Relative points are offsets from the start position, not from one another.
        for (const auto& p : input_) pts_.push_back(relative ? start + p : p);
        // Length table: `resolution` samples per segment.
        samples_.clear();
        lengths_.clear();
        size_t segs = pts_.size() - 1;
        // The length table stays empty here. Apply tests the point count before it reads the last
        // length, and that order must stay.
        if (segs == 0) return;
        // One sample is enough for a straight segment, since its length grows evenly with the
        // parameter.
        int per = type_ == PathType::Linear ? 1 : resolution_;
        float acc = 0;
        Vector3 prev = pts_[0];
        // samples_ and lengths_ are read with one shared index, so they must always grow together.
        samples_.push_back(0);
        lengths_.push_back(0);
        for (size_t s = 0; s < segs; ++s)
            for (int k = 1; k <= per; ++k) {
                // The whole part is the segment and the fraction the place in it: segment 1 at
                // sample 5 of 10 gives 1.5.
                float u = static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(per);
                Vector3 p = At(u);
                acc += (p - prev).magnitude();
                prev = p;
                samples_.push_back(u);
                lengths_.push_back(acc);
            }
    }

    void Apply(float e, int) override {
        auto* t = tr();
        if (!t || pts_.empty()) return;
        // With no distance to cover there is nothing to look up, so the transform goes straight to
        // the last point.
        if (pts_.size() == 1 || lengths_.back() <= 0) {
            SetPos(t, space_, pts_.back());
            return;
        }
        if (e >= 1) {
            SetPos(t, space_, pts_.back());
            return;
        }
        float want = std::max(0.0f, e) * lengths_.back();
        // Finds the first sample at or beyond the wanted length. Since e is below 1 here, that
        // length does not exceed the total and the index stays inside the table. Index 0 comes up
        // when the wanted length is 0, and it has no sample before it to blend from.
        size_t i = static_cast<size_t>(std::lower_bound(lengths_.begin(), lengths_.end(), want) - lengths_.begin());
        if (i == 0) {
            SetPos(t, space_, pts_.front());
            return;
        }
        float l0 = lengths_[i - 1], l1 = lengths_[i];
        // For samples at lengths 4 and 6 and a wanted length of 5, k is 0.5, so the parameter lies
        // midway between theirs.
        float k = l1 > l0 ? (want - l0) / (l1 - l0) : 0;
        SetPos(t, space_, At(samples_[i - 1] + (samples_[i] - samples_[i - 1]) * k));
    }

private:
    // Point at curve parameter u (segment index + fraction).
    Vector3 At(float u) const {
        size_t segs = pts_.size() - 1;
        // When u equals the segment count, the index is held at the last segment and f becomes 1,
        // which gives the last point instead of reading past the end.
        size_t s = std::min(static_cast<size_t>(u), segs - 1);
        float f = u - static_cast<float>(s);
        const Vector3& p1 = pts_[s];
        const Vector3& p2 = pts_[s + 1];
        if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, f);
        // The first and last segments lack an outer neighbour, so their own end point is used in
        // its place.
        const Vector3& p0 = s == 0 ? pts_[0] : pts_[s - 1];
        const Vector3& p3 = s + 2 < pts_.size() ? pts_[s + 2] : pts_[s + 1];
        float f2 = f * f, f3 = f2 * f;
        // Catmull-Rom curve: f = 0 gives p1 and f = 1 gives p2, so the path runs through all its
        // points. p0 and p3 only shape the bend.
        return (p1 * 2.0f + (p2 - p0) * f + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * f2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * f3) *
               0.5f;
    }
    std::vector<Vector3> input_, pts_;
    PathType type_;
    int resolution_;
    std::vector<float> samples_, lengths_;
};

// Blends Euler angles and builds the quaternion afterwards. Blending quaternions instead would
// lose turns of more than half a circle.
class RotateTween : public TransformTween {
public:
    RotateTween(Ref<Transform> t, Space s, Vector3 euler, RotateMode mode)
        : TransformTween(t, s), to_(euler), mode_(mode) {}
    void Startup() override {
        auto* t = tr();
        if (!t) return;
        start_ = space_ == Space::Local ? t->localEulerAngles() : t->eulerAngles();
        Vector3 end = relative ? start_ + to_ : to_;
        // Fast takes the short way on each axis: from 350 to 10 the difference is 20, so the end
        // becomes 370. Relative turns are left as given, so 720 still makes two full turns.
        if (mode_ == RotateMode::Fast && !relative)
            end = {start_.x + Mathf::DeltaAngle(start_.x, end.x), start_.y + Mathf::DeltaAngle(start_.y, end.y),
                   start_.z + Mathf::DeltaAngle(start_.z, end.z)};
        end_ = end;
    }
    void Apply(float e, int) override {
        auto* t = tr();
        if (!t) return;
        Quaternion q = Quaternion::Euler(Vector3::LerpUnclamped(start_, end_, e));
        if (space_ == Space::Local)
            t->localRotation = q;
        else
            t->SetRotation(q);
    }

private:
    Vector3 to_, start_, end_;
    RotateMode mode_;
};

// Punches and shakes: a chain of offsets from the start value that ends at zero.
enum class Channel { Position, Scale, Rotation };

// Reads the start value, then writes it plus the offset of the current leg. A subclass fills legs_
// in BuildLegs, ordered by end, and its last leg must reach 1 with a zero offset so that the
// target comes back to where it began.
class OffsetChainTween : public TransformTween {
public:
    OffsetChainTween(Ref<Transform> t, Channel c) : TransformTween(t, Space::Local), channel_(c) {}
    void Startup() override {
        auto* t = tr();
        if (!t) return;
        start_ = Read(t);
        // Cannot move to the constructor: the number of legs depends on duration, which is set
        // after construction.
        BuildLegs();
    }
    void Apply(float e, int) override {
        auto* t = tr();
        if (!t) return;
        Write(t, start_ + OffsetAt(e));
    }

protected:
    struct Leg {
        Vector3 to;
        float end;  // cumulative share of the time, the last is 1
    };
    virtual void BuildLegs() = 0;
    std::vector<Leg> legs_;

private:
    Vector3 Read(Transform* t) const {
        switch (channel_) {
            case Channel::Position:
                return t->localPosition;
            case Channel::Scale:
                return t->localScale;
            case Channel::Rotation:
                return t->localEulerAngles();
        }
        return {};
    }
    void Write(Transform* t, const Vector3& v) const {
        switch (channel_) {
            case Channel::Position:
                t->localPosition = v;
                break;
            case Channel::Scale:
                t->localScale = v;
                break;
            case Channel::Rotation:
                t->localRotation = Quaternion::Euler(v);
                break;
        }
    }
    Vector3 OffsetAt(float e) const {
        // From e = 1 on the offset is exactly zero, so no rounding is left in the final value.
        if (legs_.empty() || e >= 1) return {};
        Vector3 from;
        float begin = 0;
        // Finds the leg that holds e and blends from the previous leg's offset to its own. With
        // legs ending at 0.25 and 1, e = 0.5 lies in the second at k = 0.25 / 0.75, one third.
        for (const Leg& l : legs_) {
            if (e <= l.end) {
                float k = l.end > begin ? (e - begin) / (l.end - begin) : 1;
                return Vector3::LerpUnclamped(from, l.to, k);
            }
            from = l.to;
            begin = l.end;
        }
        return {};
    }
    Channel channel_;
    Vector3 start_;
};

// vibrato counts legs per second: 10 over 0.5 s makes 5. The minimum of 2 leaves one leg out and
// one back, and keeps the divisions by n - 1 in both BuildLegs from dividing by zero.
int LegCount(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

class PunchTween : public OffsetChainTween {
public:
    PunchTween(Ref<Transform> t, Channel c, Vector3 punch, int vibrato, float elasticity)
        : OffsetChainTween(t, c), punch_(punch), vibrato_(vibrato), elasticity_(Mathf::Clamp01(elasticity)) {}

protected:
    void BuildLegs() override {
        // Swings that shrink to nothing, each a little longer than the last.
        int n = LegCount(vibrato_, duration);
        legs_.clear();
        float weights = 0;
        // Leg i gets i + 1 shares of the time. Four legs share 1 + 2 + 3 + 4 = 10, so they end at
        // 0.1, 0.3, 0.6 and 1.
        for (int i = 0; i < n; ++i) weights += static_cast<float>(i + 1);
        float acc = 0;
        for (int i = 0; i < n; ++i) {
            acc += static_cast<float>(i + 1) / weights;
            Vector3 to;
            // The last leg keeps its zero offset, which brings the target home.
            if (i < n - 1) {
                // Four legs give 1, 2/3 and 1/3 before the return. Odd legs swing to the opposite
                // side, scaled by elasticity; with elasticity 0 they stop at the start value
                // instead of passing it.
                float amp = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
                to = (i % 2 == 0) ? punch_ * amp : punch_ * (-amp * elasticity_);
            }
            // Set to exactly 1, because the summed shares can land slightly beside it.
            legs_.push_back(Leg{to, i == n - 1 ? 1.0f : acc});
        }
    }

private:
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
};

// Jolts the target in a new random direction on each leg. Unlike a punch, its legs all take the
// same time.
class ShakeTween : public OffsetChainTween {
public:
    ShakeTween(Ref<Transform> t, Channel c, Vector3 strength, int vibrato, float randomness, bool fadeOut)
        : OffsetChainTween(t, c), strength_(strength), vibrato_(vibrato), randomness_(randomness), fadeOut_(fadeOut) {}

protected:
    void BuildLegs() override {
        // The number of values drawn depends on the leg count and on whether the shake is planar,
        // so changing either also shifts what later users of this source receive.
        RandomSource& rnd = Engine::Current().fxRandom;
        int n = LegCount(vibrato_, duration);
        legs_.clear();
        bool planar = strength_.z == 0;
        float angle = rnd.Range(0.0f, 360.0f);
        // The sign is dropped so that the range used below runs from its lower to its upper bound.
        float rnd180 = std::fabs(randomness_);
        for (int i = 0; i < n; ++i) {
            Vector3 to;
            if (i < n - 1) {
                // Half a turn throws the target to the far side, and randomness bends that by up
                // to as many degrees. With 0, a planar shake runs back and forth along one line.
                if (i > 0) angle += 180.0f + rnd.Range(-rnd180, rnd180);
                float amp = fadeOut_ ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
                float a = angle * Mathf::Deg2Rad;
                Vector3 dir;
                if (planar) {
                    dir = {std::cos(a), std::sin(a), 0};
                } else {
                    float b = rnd.Range(-90.0f, 90.0f) * Mathf::Deg2Rad;
                    // b tilts the direction out of the xy plane while its length stays 1, so
                    // strength alone sets the size of the jolt.
                    dir = {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
                }
                to = Vector3::Scale(dir, strength_) * amp;
            }
            legs_.push_back(Leg{to, static_cast<float>(i + 1) / static_cast<float>(n)});
        }
    }

private:
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
};

// Counts in whole numbers and calls write only when the number shown changes, so a slow count does
// not build a new string on each step.
class CounterTween : public TweenCore {
public:
    CounterTween(int from, int to, bool sep, std::function<void(const std::string&)> write)
        : from_(from), to_(to), sep_(sep), write_(std::move(write)) {}
    void Apply(float e, int) override {
        // The difference is taken in double because it can exceed an int: from -2000000000 to
        // 2000000000 it is 4000000000.
        long long v = Mathf::RoundToLong(static_cast<double>(from_) + (static_cast<double>(to_) - from_) * e);
        if (e >= 1) v = to_;
        // shown_ lets the first value through even when it is 0, which last_ already holds.
        if (shown_ && v == last_) return;
        shown_ = true;
        last_ = v;
        if (write_) write_(sep_ ? NumberFormat::Thousands(v) : std::to_string(v));
    }

private:
    int from_, to_;
    bool sep_;
    std::function<void(const std::string&)> write_;
    bool shown_ = false;
    long long last_ = 0;
};

class TypingTween : public TweenCore {
public:
    TypingTween(std::function<std::string()> read, std::function<void(const std::string&)> write, std::string text,
                bool rich)
        : read_(std::move(read)), write_(std::move(write)), text_(std::move(text)), rich_(rich) {}
    void Startup() override {
        // Read when the tween starts, so a delayed or sequenced one types over the text present at
        // that moment.
        start_ = read_ ? read_() : std::string();
        total_ = TextTyping::CountedLength(text_, rich_);
    }
    void Apply(float e, int) override {
        if (!write_) return;
        // The end writes the text exactly as given, without a cut or anything left of the start
        // text.
        if (e >= 1) {
            write_(text_);
            return;
        }
        // Rounds to the nearest unit: 10 units at e = 0.26 give floor(3.1) = 3. Negative progress
        // is raised to 0 first, as a negative number does not convert to size_t.
        size_t units = static_cast<size_t>(std::floor(static_cast<double>(total_) * std::max(0.0f, e) + 0.5));
        write_(TextTyping::Visible(text_, units, rich_, start_));
    }

private:
    std::function<std::string()> read_;
    std::function<void(const std::string&)> write_;
    std::string text_, start_;
    bool rich_;
    size_t total_ = 0;
};

// ---- helpers ----
ObjectId OwnerOf(ObjectId target) {
    Object* o = ObjectTable::Resolve(target);
    if (!o) return {};
    if (dynamic_cast<GameObject*>(o)) return target;
    if (auto* c = dynamic_cast<Component*>(o)) {
        try {
            return c->gameObject()->id();
        } catch (const RefEmptyError&) {
            // A component that cannot name its game object counts as having no owner, and making
            // the tween goes on.
            return {};
        }
    }
    return {};
}

// Raises in the call that makes the tween, where the empty reference is still easy to trace.
Transform* Need(const Ref<Transform>& t) {
    if (!t) RefEmptyError::Raise(typeid(Transform).name());
    return t.get();
}

Tweener AddTransformTween(std::shared_ptr<TweenCore> core, const Ref<Transform>& t, float duration,
                          const char* property) {
    Need(t);
    core->duration = duration;
    core->target = t.id();
    core->property = property;
    return Tween::Add(std::move(core));
}

Tweener Vector3Tween(const Ref<Transform>& t, float duration, const char* property, Vector3 end,
                     std::function<Vector3()> get, std::function<void(const Vector3&)> set) {
    // Checked here as well as in AddTransformTween, so that an empty reference raises before a
    // core is allocated.
    Need(t);
    auto core = NewTween<ValueTween<Vector3>>(std::move(get), std::move(set), end);
    return AddTransformTween(std::move(core), t, duration, property);
}

}  // namespace

// ---------------------------------------------------------------- generic

Tweener Tween::Add(std::shared_ptr<TweenCore> core) {
    if (!core) return {};
    // An owner set beforehand is kept. A core without a target gets no owner and also passes the
    // liveness test below.
    if (core->target && !core->owner) core->owner = OwnerOf(core->target);
    if (core->target && !ObjectTable::IsLive(core->target)) return {};  // its object is gone already
    Engine::Current().tweens().Add(core);
    return Tweener(core);
}

Tweener Tween::DelayedCall(float delay, std::function<void()> fn, Ref<Object> target) {
    // Without getter, setter or duration, this tween is nothing but a delay followed by
    // OnComplete.
    auto core = NewTween<ValueTween<float>>(nullptr, nullptr, 0.0f);
    core->duration = 0;
    // A negative or NaN delay counts as 0.
    core->delay = delay > 0 ? delay : 0;
    core->target = target ? target.id() : ObjectId{};
    core->onComplete = std::move(fn);
    return Add(std::move(core));
}

Sequence Tween::NewSequence(Ref<Object> target) {
    auto core = NewTween<SequenceCore>();
    core->target = target ? target.id() : ObjectId{};
    // Add returns a plain Tweener, so the Sequence handle is made from the core itself; that is
    // why the core is copied here and not moved.
    Add(core);
    return Sequence(core);
}

// ---------------------------------------------------------------- transforms

Tweener Tween::LocalMove(Ref<Transform> t, const Vector3& to, float duration) {
    // The lambdas hold the reference and test it at each call, so a transform destroyed midway is
    // neither read nor written.
    return Vector3Tween(
        t, duration, "position", to, [t] { return t.get() ? t->localPosition : Vector3(); },
        [t](const Vector3& v) {
            if (auto* p = t.get()) p->localPosition = v;
        });
}

Tweener Tween::Move(Ref<Transform> t, const Vector3& to, float duration) {
    return Vector3Tween(
        t, duration, "position", to, [t] { return t.get() ? t->position() : Vector3(); },
        [t](const Vector3& v) {
            if (auto* p = t.get()) p->SetPosition(v);
        });
}

Tweener Tween::LocalMoveX(Ref<Transform> t, float to, float d) {
    // Local and world moves use the same property names, so the name alone does not tell them
    // apart.
    return AddTransformTween(NewTween<MoveAxisTween>(t, Space::Local, 0, to), t, d, "position.x");
}
Tweener Tween::LocalMoveY(Ref<Transform> t, float to, float d) {
    return AddTransformTween(NewTween<MoveAxisTween>(t, Space::Local, 1, to), t, d, "position.y");
}
Tweener Tween::LocalMoveZ(Ref<Transform> t, float to, float d) {
    return AddTransformTween(NewTween<MoveAxisTween>(t, Space::Local, 2, to), t, d, "position.z");
}
Tweener Tween::MoveX(Ref<Transform> t, float to, float d) {
    return AddTransformTween(NewTween<MoveAxisTween>(t, Space::World, 0, to), t, d, "position.x");
}
Tweener Tween::MoveY(Ref<Transform> t, float to, float d) {
    return AddTransformTween(NewTween<MoveAxisTween>(t, Space::World, 1, to), t, d, "position.y");
}

Tweener Tween::LocalJump(Ref<Transform> t, const Vector3& to, float power, int jumps, float d) {
    return AddTransformTween(NewTween<JumpTween>(t, Space::Local, to, power, jumps), t, d, "position");
}
Tweener Tween::Jump(Ref<Transform> t, const Vector3& to, float power, int jumps, float d) {
    return AddTransformTween(NewTween<JumpTween>(t, Space::World, to, power, jumps), t, d, "position");
}

Tweener Tween::LocalPath(Ref<Transform> t, std::vector<Vector3> pts, float d, PathType type, int resolution) {
    return AddTransformTween(NewTween<PathTween>(t, Space::Local, std::move(pts), type, resolution), t, d, "position");
}
Tweener Tween::Path(Ref<Transform> t, std::vector<Vector3> pts, float d, PathType type, int resolution) {
    return AddTransformTween(NewTween<PathTween>(t, Space::World, std::move(pts), type, resolution), t, d, "position");
}

Tweener Tween::LocalRotate(Ref<Transform> t, const Vector3& euler, float d, RotateMode mode) {
    return AddTransformTween(NewTween<RotateTween>(t, Space::Local, euler, mode), t, d, "rotation");
}
Tweener Tween::Rotate(Ref<Transform> t, const Vector3& euler, float d, RotateMode mode) {
    return AddTransformTween(NewTween<RotateTween>(t, Space::World, euler, mode), t, d, "rotation");
}

Tweener Tween::Scale(Ref<Transform> t, const Vector3& to, float d) {
    return Vector3Tween(
        t, d, "scale", to, [t] { return t.get() ? t->localScale : Vector3(); },
        [t](const Vector3& v) {
            if (auto* p = t.get()) p->localScale = v;
        });
}
Tweener Tween::Scale(Ref<Transform> t, float to, float d) { return Scale(t, Vector3(to, to, to), d); }

Tweener Tween::PunchPosition(Ref<Transform> t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return AddTransformTween(NewTween<PunchTween>(t, Channel::Position, punch, vibrato, elasticity), t, d,
                             "punchPosition");
}
// punch is an offset, not a goal: 0.2 on a scale of 1 swings to 1.2 first and ends at 1.
Tweener Tween::PunchScale(Ref<Transform> t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return AddTransformTween(NewTween<PunchTween>(t, Channel::Scale, punch, vibrato, elasticity), t, d, "punchScale");
}
Tweener Tween::PunchRotation(Ref<Transform> t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return AddTransformTween(NewTween<PunchTween>(t, Channel::Rotation, punch, vibrato, elasticity), t, d,
                             "punchRotation");
}

Tweener Tween::ShakePosition(Ref<Transform> t, float d, const Vector3& s, int vibrato, float randomness, bool fadeOut) {
    return AddTransformTween(NewTween<ShakeTween>(t, Channel::Position, s, vibrato, randomness, fadeOut), t, d,
                             "shakePosition");
}
Tweener Tween::ShakePosition(Ref<Transform> t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    // A z strength of 0 selects the planar shake, so z keeps its start value.
    return ShakePosition(t, d, Vector3(s, s, 0), vibrato, randomness, fadeOut);
}
Tweener Tween::ShakeScale(Ref<Transform> t, float d, const Vector3& s, int vibrato, float randomness, bool fadeOut) {
    return AddTransformTween(NewTween<ShakeTween>(t, Channel::Scale, s, vibrato, randomness, fadeOut), t, d,
                             "shakeScale");
}
Tweener Tween::ShakeScale(Ref<Transform> t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    // x and y follow the cosine and sine of one angle, so they change by different amounts and z
    // stays as it was.
    return ShakeScale(t, d, Vector3(s, s, 0), vibrato, randomness, fadeOut);
}
Tweener Tween::ShakeRotation(Ref<Transform> t, float d, const Vector3& s, int vibrato, float randomness, bool fadeOut) {
    return AddTransformTween(NewTween<ShakeTween>(t, Channel::Rotation, s, vibrato, randomness, fadeOut), t, d,
                             "shakeRotation");
}

// ---------------------------------------------------------------- texts

Tweener Tween::Counter(Ref<Object> target, int from, int to, float duration, bool sep,
                       std::function<void(const std::string&)> write, std::string property) {
    auto core = NewTween<CounterTween>(from, to, sep, std::move(write));
    core->duration = duration;
    core->target = target ? target.id() : ObjectId{};
    core->property = std::move(property);
    return Add(std::move(core));
}

Tweener Tween::Typing(Ref<Object> target, std::function<std::string()> read,
                      std::function<void(const std::string&)> write, std::string text, float duration, bool richText,
                      std::string property) {
    auto core = NewTween<TypingTween>(std::move(read), std::move(write), std::move(text), richText);
    core->duration = duration;
    core->target = target ? target.id() : ObjectId{};
    core->property = std::move(property);
    return Add(std::move(core));
}

// ---------------------------------------------------------------- by target

int Tween::Kill(Ref<Object> target, bool complete) {
    // An empty reference matches nothing, so tweens made without a target cannot be killed through
    // here.
    if (!target) return 0;
    return Engine::Current().tweens().KillTarget(target.id(), complete);
}
int Tween::Complete(Ref<Object> target) {
    if (!target) return 0;
    return Engine::Current().tweens().CompleteTarget(target.id());
}
bool Tween::IsTweening(Ref<Object> target) { return target && Engine::Current().tweens().Tweening(target.id()); }
void Tween::KillAll(bool complete) { Engine::Current().tweens().KillAll(complete); }
int Tween::PlayingCount() { return Engine::Current().tweens().Count(); }
