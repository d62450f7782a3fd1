/*
 * Moves a content rectangle inside a viewport and converts between its placement and a scroll
 * value from 0 to 1 per axis. Measuring happens in the viewport's local space: ContentBounds
 * brings the content there, Normalized reads the position out, and SetNormalized and Clamp shift
 * localPosition to change it. A drag places the content relative to positions recorded at its
 * start and then runs Clamp, which the layout pass also reaches through ApplyLayout. Clamp keeps a
 * snapshot of the state it left, so an unchanged view costs one comparison.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"

RectTransform* ScrollRect::View() const {
    if (viewport) return viewport.get();
    return RectTransform::Of(this);
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Vector3 wc[4];
    c->GetWorldCorners(wc);
    Vector3 a = v->InverseTransformPoint(wc[0]), b = v->InverseTransformPoint(wc[2]);
    // The min and fabs keep the size non-negative when a negative scale swaps the two corners.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

float ScrollRect::contentHeight() const { return ContentBounds().height; }
float ScrollRect::contentWidth() const { return ContentBounds().width; }
float ScrollRect::viewportHeight() const { return View() ? View()->rect().height : 0; }
float ScrollRect::viewportWidth() const { return View() ? View()->rect().width : 0; }

float ScrollRect::Normalized(int axis) const {
    RectTransform* v = View();
    if (!v || !content) return 0;
    Rect cb = ContentBounds(), vb = v->rect();
    float cmin = axis ? cb.y : cb.x, csize = axis ? cb.height : cb.width;
    float vmin = axis ? vb.y : vb.x, vsize = axis ? vb.height : vb.width;
    // Content that fits has no scroll range, and the division below would get a zero or negative
    // divisor. It reads 1 when its lower edge lies below the viewport's, else 0.
    if (csize <= vsize + 0.001f) return vmin > cmin + 0.001f ? 1.0f : 0.0f;
    // With a viewport from 0 to 100 and content 300 high, cmin = -200 (tops level) gives 200 / 200
    // = 1, and cmin = 0 gives 0.
    return (vmin - cmin) / (csize - vsize);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* v = View();
    RectTransform* c = content.get();
    if (!v || !c) return;
    Rect cb = ContentBounds(), vb = v->rect();
    float csize = axis ? cb.height : cb.width, vsize = axis ? vb.height : vb.width;
    float cmin = axis ? cb.y : cb.x, vmin = axis ? vb.y : vb.x;
    // Normalized solved for cmin; value isn't limited here.
    float want = vmin - value * (csize - vsize);
    float delta = want - cmin;
    // Already in place: no move, and no event for listeners.
    if (std::fabs(delta) < 1e-4f) return;
    // Content is a child of the viewport in the usual set-up; move it in its parent's units.
    Vector3 shift = axis ? Vector3(0, delta, 0) : Vector3(delta, 0, 0);
    Vector3 worldShift = v->TransformDirection(shift);
    Transform* parent = c->parent();
    // The inverse maps points, not displacements, so the shift is added to the parent's own
    // position, which maps to the local origin. What remains is the shift in the parent's units.
    Vector3 localShift = parent ? parent->InverseTransformPoint(c->parent()->position() + worldShift) : worldShift;
    c->localPosition += Vector3(localShift.x, localShift.y, 0);
    onValueChanged.Invoke("ScrollRect.onValueChanged on '" + gameObject()->name + "'", normalizedPosition());
}

float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }

bool ScrollRect::HeldNow(Held& out) const {
    RectTransform* v = View();
    RectTransform* c = content.get();
    // The snapshot describes just the viewport and the content. With another transform between
    // them its movement would go unnoticed, so that set-up is measured on each call.
    if (!v || !c || c->parent() != v) return false;
    out.view = v;
    out.content = c;
    out.position = c->localPosition;
    out.scale = c->localScale;
    const Quaternion& q = c->localRotation;
    out.rotation[0] = q.x;
    out.rotation[1] = q.y;
    out.rotation[2] = q.z;
    out.rotation[3] = q.w;
    out.contentRect = c->rect();
    out.viewRect = v->rect();
    out.horizontal = horizontal;
    out.vertical = vertical;
    return true;
}

void ScrollRect::Clamp() {
    RectTransform* v = View();
    if (!v || !content) return;
    Held before;
    const bool keyed = HeldNow(before);
    if (keyed && hasHeld_ && before == held_) return;
    // Dropped before the work, so an old snapshot can't outlive a call that has no key to replace
    // it.
    hasHeld_ = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 && !horizontal) continue;
        if (axis == 1 && !vertical) continue;
        // Measured anew for each axis, since the horizontal pass may have moved the content.
        Rect cb = ContentBounds(), vb = v->rect();
        float csize = axis ? cb.height : cb.width, vsize = axis ? vb.height : vb.width;
        float n = Normalized(axis);
        if (csize <= vsize + 0.001f) {
            // Short content rests at its start: the top of a column, the left of a row.
            float cedge = axis ? cb.yMax() : cb.x, vedge = axis ? vb.yMax() : vb.x;
            float delta = vedge - cedge;
            if (std::fabs(delta) > 1e-3f) {
                Vector3 shift = axis ? Vector3(0, delta, 0) : Vector3(delta, 0, 0);
                Vector3 ws = v->TransformDirection(shift);
                Transform* parent = content->parent();
                Vector3 ls = parent ? parent->InverseTransformPoint(parent->position() + ws) : ws;
                content->localPosition += Vector3(ls.x, ls.y, 0);
            }
            continue;
        }
        if (n < 0)
            SetNormalized(axis, 0);
        else if (n > 1)
            SetNormalized(axis, 1);
    }
    // Taken after the moves, so the next call compares against the resting state and not the one
    // this call started from.
    if (keyed) hasHeld_ = HeldNow(held_);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    dragStartContent_ = Vector2(content->localPosition);
    dragStartPointer_ = e.position;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content) return;
    // Measured from the start of the drag instead of summed step by step, so content that Clamp
    // stopped at an end lines up with the pointer again when it comes back.
    Vector2 d = e.position - dragStartPointer_;
    Vector3 lp = content->localPosition;
    if (horizontal) lp.x = dragStartContent_.x + d.x;
    if (vertical) lp.y = dragStartContent_.y + d.y;
    content->localPosition = lp;
    Clamp();
    onValueChanged.Invoke("ScrollRect.onValueChanged on '" + gameObject()->name + "'", normalizedPosition());
}
