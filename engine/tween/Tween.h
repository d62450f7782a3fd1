#pragma once
// Tween factories. Every tween starts running at once (its first advance is in this frame's tween
// pass) and belongs to its target's object: it dies, without callbacks, when that is destroyed.
// A later tween on the same target and property takes over (the earlier one is killed, no callback).
// Properties: "position" (moves, jumps, paths), "rotation", "scale", "punchPosition"/"shakePosition",
// "punchScale"/"shakeScale", "punchRotation"/"shakeRotation"; Tween::To names its own.
// Durations are seconds of scaled game time unless SetUpdate(true). Default ease: OutQuad (paths too:
// the ease applies along the path's length). Sequences run their timeline linearly.
//
//   Tween::LocalMove(tr, {0, 2800, 0}, 0.7f).SetEase(Ease::InCirc);
//   Tween::LocalMoveX(tr, tr->localPosition.x - 160, 0.2f);
//   Tween::Move(tr, {x, y, 0}, 0.45f);                                   // world space
//   Tween::LocalJump(tr, {5, 110, 0}, 60, 1, 0.1f).SetEase(Ease::OutCirc);
//   Tween::LocalPath(tr, {p1, p2}, 0.2f, PathType::CatmullRom, 10).SetEase(Ease::OutQuad);
//   Tween::LocalRotate(tr, {0, 0, 1080}, 0.5f, RotateMode::FastBeyond360);
//   Tween::PunchScale(tr, {0.3f, 0.3f, 0}, 0.15f, 10, 1).SetEase(Ease::InCirc);
//   Tween::ShakePosition(tr, 1.0f, {3, 3, 0}, 10, 90, true);
//   Tween::To<float>(slider, [s] { return s->value; }, [s](float v) { s->value = v; }, 1, 0.2f, "value");
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

class Object;
class Transform;

enum class PathType { Linear, CatmullRom };
enum class RotateMode { Fast, FastBeyond360 };

class Tween {
public:
    // ---- generic ----
    // Interpolates from getter() (read at start) to `end`. V: float, Vector2, Vector3, Color, double.
    // `target` owns the tween (an object or component); an empty target never dies with anything.
    template <class V>
    static Tweener To(Ref<Object> target, std::function<V()> getter, std::function<void(const V&)> setter, const V& end,
                      float duration, std::string property = {});
    // Adds a custom tween (a TweenCore subclass) and applies the takeover rule.
    static Tweener Add(std::shared_ptr<TweenCore> core);
    // Calls fn after `delay` seconds (owned by target when given).
    static Tweener DelayedCall(float delay, std::function<void()> fn, Ref<Object> target = {});
    static Sequence NewSequence(Ref<Object> target = {});

    // ---- transforms ----
    static Tweener LocalMove(Ref<Transform> t, const Vector3& to, float duration);
    static Tweener LocalMoveX(Ref<Transform> t, float to, float duration);
    static Tweener LocalMoveY(Ref<Transform> t, float to, float duration);
    static Tweener LocalMoveZ(Ref<Transform> t, float to, float duration);
    static Tweener Move(Ref<Transform> t, const Vector3& to, float duration);  // world position
    static Tweener MoveX(Ref<Transform> t, float to, float duration);
    static Tweener MoveY(Ref<Transform> t, float to, float duration);
    // Jumps `numJumps` times (at least 1) of height `power` along y on the way to `to`.
    static Tweener LocalJump(Ref<Transform> t, const Vector3& to, float power, int numJumps, float duration);
    static Tweener Jump(Ref<Transform> t, const Vector3& to, float power, int numJumps, float duration);
    // Through the points (the current position first); CatmullRom is a smooth curve in 3D, `resolution`
    // samples per segment measure its length so the ease runs along the length.
    static Tweener LocalPath(Ref<Transform> t, std::vector<Vector3> points, float duration,
                             PathType type = PathType::CatmullRom, int resolution = 10);
    static Tweener Path(Ref<Transform> t, std::vector<Vector3> points, float duration,
                        PathType type = PathType::CatmullRom, int resolution = 10);
    // Euler degrees. Fast takes the shortest way on each axis; FastBeyond360 turns the full difference
    // (from 0 to 1080 is three turns).
    static Tweener LocalRotate(Ref<Transform> t, const Vector3& euler, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Tweener Rotate(Ref<Transform> t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tweener Scale(Ref<Transform> t, const Vector3& to, float duration);
    static Tweener Scale(Ref<Transform> t, float to, float duration);

    // Punch: swings by `punch` from the current value and settles back there. `vibrato` sets the
    // swings per second (at least two legs), `elasticity` (0..1) how far it swings past the start.
    static Tweener PunchPosition(Ref<Transform> t, const Vector3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1);
    static Tweener PunchScale(Ref<Transform> t, const Vector3& punch, float duration, int vibrato = 10,
                              float elasticity = 1);
    static Tweener PunchRotation(Ref<Transform> t, const Vector3& punch, float duration, int vibrato = 10,
                                 float elasticity = 1);
    // Shake: random offsets up to `strength` per axis (a z strength of 0 shakes in the plane), `vibrato`
    // legs per second, each turning from the last by 180 +- `randomness` degrees; `fadeOut` shrinks
    // them to nothing. Ends back at the start value. Draws come from Engine::fxRandom.
    static Tweener ShakePosition(Ref<Transform> t, float duration, const Vector3& strength, int vibrato = 10,
                                 float randomness = 90, bool fadeOut = true);
    static Tweener ShakePosition(Ref<Transform> t, float duration, float strength, int vibrato = 10,
                                 float randomness = 90, bool fadeOut = true);
    static Tweener ShakeScale(Ref<Transform> t, float duration, const Vector3& strength, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true);
    static Tweener ShakeScale(Ref<Transform> t, float duration, float strength, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true);
    static Tweener ShakeRotation(Ref<Transform> t, float duration, const Vector3& strength, int vibrato = 10,
                                 float randomness = 90, bool fadeOut = true);

    // ---- texts (the ui helper wraps these for its Text) ----
    // Counts a whole number from `from` to `to`, writing it through `write` ("1,234" with separators).
    static Tweener Counter(Ref<Object> target, int from, int to, float duration, bool thousandsSeparator,
                           std::function<void(const std::string&)> write, std::string property = "text");
    // Types `text` in over the duration, replacing the text read by `read` at start unit by unit
    // (UTF-16 units, characters never split). With richText, tags like <color="#2E99F2">..</color>,
    // <size=52>, <b>, <i> count as no characters, appear whole, and open tags are closed at every step.
    static Tweener Typing(Ref<Object> target, std::function<std::string()> read,
                          std::function<void(const std::string&)> write, std::string text, float duration,
                          bool richText = true, std::string property = "text");

    // ---- by target ----
    // Kills every tween of the object (or component) and of the components of that object.
    static int Kill(Ref<Object> target, bool complete = false);
    static int Complete(Ref<Object> target);
    static bool IsTweening(Ref<Object> target);
    static void KillAll(bool complete = false);
    static int PlayingCount();
};

// ---- template definition ----
#include "engine/tween/ValueTween.h"

template <class V>
Tweener Tween::To(Ref<Object> target, std::function<V()> getter, std::function<void(const V&)> setter, const V& end,
                  float duration, std::string property) {
    auto core = std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end);
    core->duration = duration;
    core->target = target ? target.id() : ObjectId{};
    core->property = std::move(property);
    return Add(std::move(core));
}
