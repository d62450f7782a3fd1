#pragma once
// The placement of a user-interface element: a rectangle in its parent's rectangle.
//
// localPosition (inherited) stays the truth, local to the parent's pivot. The anchors say which part of the
// parent's rectangle the element hangs from: the element keeps its offset from its anchors when the parent's
// size changes (a canvas whose reference size changes moves its top bar with the top edge), and stretched
// anchors (anchorMin != anchorMax) stretch its size with the parent.
//
//   Ref<RectTransform> rt = go->GetComponent<RectTransform>();   // or RectTransform::Of(go)
//   rt->SetSize({200, 80});                  // the rectangle's size, whatever the anchors
//   rt->SetAnchoredPosition({0, -40});       // offset of the pivot from the anchor point
//   rt->SetAnchorMin({0, 1}); rt->SetAnchorMax({1, 1});   // hang from the top edge, full width
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/LayoutMark.h"
#include "engine/scene/Transform.h"

// A rectangle in local units: (x, y) is its lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { isRect_ = true; }
    // The object's transform as a rectangle; null when it has a plain Transform.
    static RectTransform* Of(const GameObject* go);
    static RectTransform* Of(const Component* c);
    static RectTransform* Of(Transform* t) { return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) {
        return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // What the rectangle is made of. They are set through these calls so that a change tells the layout pass
    // (which replays its last run while no rectangle, object or component changed).
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    // The size beyond what the anchors give: the whole size when the anchors meet.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { Change(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Change(anchorMax_, v); }
    void SetPivot(Vector2 v) { Change(pivot_, v); }
    void SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); }

    // The rectangle around the pivot, in this element's local units.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets sizeDelta so that the rectangle gets this size under the current anchors.
    void SetSize(Vector2 size);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    float width() const { return rect().width; }
    float height() const { return rect().height; }

    // The pivot's offset from the anchor reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Edges relative to the anchors (lower-left and upper-right).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Corners in world units: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The parent's rectangle (a zero rectangle at the origin when the parent isn't a rectangle).
    Rect parentRect() const;

    // Keeps the offset from the anchors when the parent's rectangle changed since the last call; the canvas
    // runs it down its tree every frame, and it runs when the element is read after a change of parent size.
    void FollowParent();

protected:
    // A new parent: an element that was under a rectangle keeps the world placement the Transform kept; a
    // template's root (built loose, then placed) keeps its offset from its anchors.
    void OnParentChanged() override;
    void CopyPlacementFrom(const Transform& other) override;

private:
    void Change(Vector2& field, Vector2 v) {
        if (field == v) return;
        field = v;
        LayoutChanged(LayoutMark::kFollow);
    }
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 AnchorReference(const Rect& parent) const;
    Rect followed_;  // the parent rectangle localPosition was last placed against
    bool hasFollowed_ = false;
    bool hadRectParent_ = false;  // followed_ was measured under a rectangle
};
