#pragma once
// Base of the drawn user-interface elements (Image, Text). A graphic fills its RectTransform's rectangle;
// with raycastTarget it takes taps inside that rectangle.
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

// What the scene walk hands a graphic when it draws: the alpha of the groups above it, the masks' clip, and
// the offset from world units to view units (the camera's position for canvases on the stage, else zero).
struct UiDrawContext {
    DrawList* list = nullptr;
    float alpha = 1;
    ClipRect clip;
    Vector2 viewOffset;
    float time = 0;
};

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // The state tint a button or slider puts on its target graphic (pressed, disabled), over `color`.
    Color tint = Color::white();

    RectTransform* rectTransform() const { return RectTransform::Of(this); }
    // The rectangle's corners in view units (lower-left, upper-left, upper-right, lower-right).
    void ViewCorners(const UiDrawContext& ctx, Vector2 out[4]) const;
    // Whether a point in world units falls inside the rectangle.
    virtual bool ContainsWorldPoint(Vector2 world) const;

    virtual void Emit(UiDrawContext& ctx) = 0;

protected:
    // A local point of the rectangle's space into view units.
    Vector2 LocalToView(const UiDrawContext& ctx, Vector2 local) const;
};
