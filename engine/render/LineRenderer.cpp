/*
 * Keeps a list of points and draws them as one untextured mesh, with a separate quad for each
 * segment. A first pass converts the points to view units and sums their length; a second uses the
 * distance covered so far to blend width and colour.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index " + std::to_string(index) + " is outside 0.." +
                        std::to_string(positionCount() - 1));
        return;
    }
    positions_[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[size_t(index)];
}

void LineRenderer::Emit(UiDrawContext& ctx) {
    const size_t n = positions_.size();
    if (n < 2) return;
    std::vector<Vector2> pts(n);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector3 w = useWorldSpace ? positions_[i] : transform()->TransformPoint(positions_[i]);
        pts[i] = Vector2(w.x, w.y) - ctx.viewOffset;
        if (i) total += Vector2::Distance(pts[i], pts[i - 1]);
    }
    Color tint = material ? material->color : Color::white();
    // The reference stays valid through the loop because the loop appends vertices and indices but
    // no commands.
    DrawCommand& cmd = ctx.list->BeginMesh(nullptr, ctx.clip);
    float along = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        Vector2 d = b - a;
        float len = d.magnitude();
        // Coincident points have no direction, and the normal below divides by the length.
        if (len < 1e-5f) continue;
        float ta = total > 0 ? along / total : 0;
        along += len;
        float tb = total > 0 ? along / total : 1;
        Vector2 nrm(-d.y / len, d.x / len);
        // Points at 0, 30 and 100 give the first segment ta 0 and tb 0.3; widths 10 to 20 then
        // make half-widths 5 and 6.5.
        float wa = (startWidth + (endWidth - startWidth) * ta) * 0.5f;
        float wb = (startWidth + (endWidth - startWidth) * tb) * 0.5f;
        Color ca = Color::LerpUnclamped(startColor, endColor, ta) * tint,
              cb = Color::LerpUnclamped(startColor, endColor, tb) * tint;
        ca.a *= ctx.alpha;
        cb.a *= ctx.alpha;
        int base = int(ctx.list->vertices.size()) - cmd.firstVertex;
        ctx.list->vertices.push_back({a - nrm * wa, {0, 0}, ca});
        ctx.list->vertices.push_back({a + nrm * wa, {0, 0}, ca});
        ctx.list->vertices.push_back({b + nrm * wb, {0, 0}, cb});
        ctx.list->vertices.push_back({b - nrm * wb, {0, 0}, cb});
        for (int k : {0, 1, 2, 0, 2, 3}) ctx.list->indices.push_back(base + k);
    }
    ctx.list->EndMesh(cmd);
    // When every segment was skipped, the empty command, still the last one, is removed.
    if (cmd.indexCount == 0) ctx.list->commands.pop_back();
}
