/*
 * Derives a rectangle from anchors, pivot, sizeDelta_ and the parent's rectangle, and keeps
 * localPosition in step with that parent. The size is worked out afresh on each call, but the
 * position is stored, so followed_ remembers the parent rectangle it was last placed against.
 * FollowParent compares the two and shifts the position by however far the anchor point moved.
 * Code that writes localPosition for a new parent rectangle must update followed_ too, or the next
 * FollowParent moves the element again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::Of(const GameObject* go) { return go ? Of(go->transform()) : nullptr; }

RectTransform* RectTransform::Of(const Component* c) { return c ? Of(c->gameObject()) : nullptr; }

Rect RectTransform::parentRect() const {
    const RectTransform* p = Of(parent());
    return p ? p->rect() : Rect();
}

Rect RectTransform::rect() const {
    // Anchors that meet take nothing from the parent's size: the walk up the chain is skipped.
    const Vector2 spread = anchorMax_ - anchorMin_;
    Vector2 ps = spread.x == 0 && spread.y == 0 ? Vector2() : parentRect().size();
    // Stretched from 0 to 1 in a parent 300 wide, a sizeDelta_ of -20 gives a width of 280.
    Vector2 s = Mul(ps, spread) + sizeDelta_;
    // The origin is the pivot: 200 by 100 with a centred pivot starts at (-100, -50).
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 ps = parentRect().size();
    // The inverse of rect(): the share the anchors take from the parent is subtracted first.
    SetSizeDelta(size - Mul(ps, anchorMax_ - anchorMin_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 s = rect().size();
    if (axis == Axis::Horizontal)
        s.x = size;
    else
        s.y = size;
    SetSize(s);
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    // The pivot picks the point between the anchors. Anchors 0 to 1 with pivot 0.25 in a parent
    // spanning -200 to 200 give -100.
    Vector2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Mul(pr.size(), a);
}

Vector2 RectTransform::anchoredPosition() const {
    // localPosition still belongs to the followed rectangle until FollowParent runs; measuring
    // against a resized parent would give a false offset.
    Rect pr = hasFollowed_ ? followed_ : parentRect();
    return Vector2(localPosition) - AnchorReference(pr);
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Brings followed_ up to the parent's current rectangle, which the reference below relies on.
    FollowParent();
    hadRectParent_ = parent() && parent()->isRect();
    Vector2 lp = AnchorReference(followed_) + p;
    localPosition.x = lp.x;
    localPosition.y = lp.y;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner and leaves the upper-right where it is. With width 100, pivot
    // 0.5 and an offset of 10, the width drops to 90 and the pivot moves 5, so the right edge
    // stays put.
    Vector2 offset = v - offsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition() + Mul(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    // Growth to the upper right moves the pivot by its own fraction, which holds the lower-left
    // corner still.
    SetAnchoredPosition(anchoredPosition() + Mul(offset, pivot_));
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint(Vector3(r.xMin(), r.yMin(), 0));
    out[1] = TransformPoint(Vector3(r.xMin(), r.yMax(), 0));
    out[2] = TransformPoint(Vector3(r.xMax(), r.yMax(), 0));
    out[3] = TransformPoint(Vector3(r.xMax(), r.yMin(), 0));
}

void RectTransform::FollowParent() {
    Rect pr = parentRect();
    // The first call only records the parent: there is no earlier rectangle to measure a shift
    // from.
    if (!hasFollowed_) {
        followed_ = pr;
        hasFollowed_ = true;
        hadRectParent_ = parent() && parent()->isRect();
        return;
    }
    if (pr == followed_) return;
    // Keeps the offset from the anchor point. Anchored to the right edge of a centred parent that
    // grows from 400 to 500, the child moves 50 right.
    Vector2 lp = AnchorReference(pr) + (Vector2(localPosition) - AnchorReference(followed_));
    localPosition.x = lp.x;
    localPosition.y = lp.y;
    followed_ = pr;
}

void RectTransform::OnParentChanged() {
    // A template's root is built without a rectangle above it and then placed: it keeps its offset from the
    // anchors, as a placed template does. An element moved between rectangles keeps its world placement,
    // which the Transform already kept.
    bool wasLoose = !hadRectParent_;
    Rect pr = parentRect();
    if (wasLoose && hasFollowed_) {
        Vector2 lp = AnchorReference(pr) + (Vector2(localPosition) - AnchorReference(followed_));
        localPosition.x = lp.x;
        localPosition.y = lp.y;
    }
    // Recorded in both cases, so the next FollowParent doesn't shift the element for the change of
    // parent.
    followed_ = pr;
    hasFollowed_ = true;
    hadRectParent_ = parent() && parent()->isRect();
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    // The copied position counts as already placed under the current parent; an older followed_
    // would make FollowParent shift it.
    followed_ = parentRect();
    hasFollowed_ = true;
    hadRectParent_ = parent() && parent()->isRect();
}
