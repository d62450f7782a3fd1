#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"

Vector2 Graphic::LocalToView(const UiDrawContext& ctx, Vector2 local) const {
    Vector3 w = transform()->TransformPoint(Vector3(local.x, local.y, 0));
    return Vector2(w.x, w.y) - ctx.viewOffset;
}

void Graphic::ViewCorners(const UiDrawContext& ctx, Vector2 out[4]) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect(-50, -50, 100, 100);
    out[0] = LocalToView(ctx, {r.xMin(), r.yMin()});
    out[1] = LocalToView(ctx, {r.xMin(), r.yMax()});
    out[2] = LocalToView(ctx, {r.xMax(), r.yMax()});
    out[3] = LocalToView(ctx, {r.xMax(), r.yMin()});
}

bool Graphic::ContainsWorldPoint(Vector2 world) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    // Shrunk to nothing (a pop-up scaled from zero): it covers no point, though the inverse maps every point
    // onto its pivot.
    Vector3 s = rt->lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    Vector3 local = rt->InverseTransformPoint(Vector3(world.x, world.y, rt->position().z));
    return rt->rect().Contains(Vector2(local.x, local.y));
}
