/*
 * Keeps a value inside a range and shows it by moving the anchors of the fill and handle
 * rectangles. Changes to the value pass through Set, which clamps, stores, updates the visuals and
 * then notifies. Pointer input gets there as well, once SetFromPointer has turned a canvas point
 * into a fraction of the bar.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

float Slider::Clamp(float v) const {
    // The ends are ordered first, so a range with min 10 and max 0 clamps to 0..10.
    float c = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? Mathf::Round(c) : c;
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    // Compared after clamping, so dragging on beyond an end doesn't notify again.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke("Slider.onValueChanged on '" + gameObject()->name + "'", value_);
}

void Slider::SetMinValue(float v) {
    if (v == min_) return;
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has changed: 5 goes from 0.5
    // to 0.25 when the maximum rises from 10 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    if (on == whole_) return;
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // A range without extent has no fraction to compute.
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * Mathf::Clamp01(n)); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto setAxis = [&](Vector2& v, float x) { (axis ? v.y : v.x) = x; };
    // The anchors move, the offsets from them stay: the fill's edges follow its anchors, not its old centre.
    if (RectTransform* f = fillRect.get()) {
        // The anchored position depends on the anchors, so it is read before they move and put
        // back afterwards.
        const Vector2 offset = f->anchoredPosition();
        Vector2 lo = f->anchorMin(), hi = f->anchorMax();
        if (reverse) {
            // At n = 0.3 a reversed fill spans 0.7 to 1. The anchors of the other axis are left
            // alone.
            setAxis(lo, 1 - n);
            setAxis(hi, 1);
        } else {
            setAxis(lo, 0);
            setAxis(hi, n);
        }
        f->SetAnchorMin(lo);
        f->SetAnchorMax(hi);
        f->SetAnchoredPosition(offset);
    }
    if (RectTransform* h = handleRect.get()) {
        const Vector2 offset = h->anchoredPosition();
        Vector2 lo = h->anchorMin(), hi = h->anchorMax();
        float at = reverse ? 1 - n : n;
        // Both anchors get the same value, so the handle moves along the bar without being
        // stretched.
        setAxis(lo, at);
        setAxis(hi, at);
        h->SetAnchorMin(lo);
        h->SetAnchorMax(hi);
        h->SetAnchoredPosition(offset);
    }
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
    // Along the fill's area (its parent), else along the slider itself.
    RectTransform* area = fillRect ? dynamic_cast<RectTransform*>(fillRect->parent()) : nullptr;
    if (!area) area = RectTransform::Of(this);
    if (!area) return;
    Vector2 off = EventSystem::ScreenCenterOf(*area->gameObject());
    Vector3 wc[4];
    area->GetWorldCorners(wc);
    Vector2 mid((wc[0].x + wc[2].x) * 0.5f, (wc[0].y + wc[2].y) * 0.5f);
    // The area's centre is known in both spaces, and the difference carries the point across. This
    // relies on the two differing by a shift alone.
    Vector2 world = canvasPoint + (mid - off);  // canvas point back to world units
    Vector3 local = area->InverseTransformPoint(Vector3(world.x, world.y, 0));
    Rect r = area->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // An area without extent reads as 0 instead of dividing by zero.
    float n =
        vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    n = Mathf::Clamp01(n);
    SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}
