/*
 * Works out a mask's four world corners from the first source that applies: its own positive size,
 * its RectTransform, then its sprite or a 100 by 100 square.
 */
#include "engine/render/SpriteMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void SpriteMask::WorldCorners(Vector2 out[4]) const {
    Rect r;
    if (size.x > 0 && size.y > 0) {
        r = Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
    } else if (RectTransform* rt = RectTransform::Of(this)) {
        r = rt->rect();
    } else {
        Vector2 s = sprite ? sprite->size() : Vector2(100, 100);
        r = Rect(-s.x * 0.5f, -s.y * 0.5f, s.x, s.y);
    }
    // Corners run round the edge from lower left via upper left.
    const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        Vector3 w = transform()->TransformPoint(Vector3(local[i].x, local[i].y, 0));
        out[i] = Vector2(w.x, w.y);
    }
}
