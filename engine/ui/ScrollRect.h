#pragma once
// A scroll view: the content (a child of the viewport, usually with a layout group and a size fitter) moves
// inside the viewport when dragged, held so that it never leaves a gap. The normalised positions run from 0
// (the bottom or left end showing) to 1 (the top or right end).
//
//   scroll->SetVerticalNormalizedPosition(1);   // back to the top
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

class ScrollRect : public Behaviour, public PointerHandler, public LayoutController {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's rectangle
    bool horizontal = false, vertical = true;
    UiEvent<Vector2> onValueChanged;

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    // Sizes in the viewport's units.
    float contentHeight() const;
    float viewportHeight() const;
    float contentWidth() const;
    float viewportWidth() const;
    void StopMovement() {}

    unsigned pointerEvents() const override { return kInitializePotentialDrag | kBeginDrag | kDrag | kEndDrag; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    int layoutPriority() const override { return 10; }
    void ApplyLayout() override { Clamp(); }

private:
    RectTransform* View() const;
    // Content's rectangle in the viewport's space.
    Rect ContentBounds() const;
    void Clamp();
    void SetNormalized(int axis, float v);
    float Normalized(int axis) const;
    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
    // What the last clamp left (content a direct child of the viewport): while it stands, the content is
    // already held and the layout pass need not measure it again.
    struct Held {
        const RectTransform* view = nullptr;
        const RectTransform* content = nullptr;
        Vector3 position, scale;
        float rotation[4] = {};  // raw: a quaternion's own == forgives small turns
        Rect contentRect, viewRect;
        bool horizontal = false, vertical = false;
        bool operator==(const Held&) const = default;
    };
    bool HeldNow(Held& out) const;
    Held held_;
    bool hasHeld_ = false;
};
