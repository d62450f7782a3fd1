/*
 * Builds the frame's shared vertex and index buffers together with the commands that mark slices
 * of them. A mesh command notes where its slice starts when opened and takes its counts from the
 * buffers' ends when closed, so no other mesh may be pushed in between. Quads go through the same
 * two calls, extending the last command when its state matches.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

// A clip that is off is unlimited, so the other one wins. Disjoint clips give an empty width, not
// an inverted one: x 0..10 with 20..30 becomes 20..20.
ClipRect ClipRect::Intersect(const ClipRect& o) const {
    if (!on) return o;
    if (!o.on) return *this;
    ClipRect r;
    r.on = true;
    r.xMin = std::max(xMin, o.xMin);
    r.yMin = std::max(yMin, o.yMin);
    r.xMax = std::max(r.xMin, std::min(xMax, o.xMax));
    r.yMax = std::max(r.yMin, std::min(yMax, o.yMax));
    return r;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    filters = {};
    viewSize = Vector2(1100, 2000);
    background = Color(0, 0, 0, 1);
}

// The reference points into `commands`; appending another command may invalidate it.
DrawCommand& DrawList::BeginMesh(const Texture* texture, const ClipRect& clip, BlendMode blend) {
    DrawCommand& c = commands.emplace_back();
    c.kind = DrawKind::Mesh;
    c.texture = texture;
    c.clip = clip;
    c.blend = blend;
    c.firstVertex = int(vertices.size());
    c.firstIndex = int(indices.size());
    return c;
}

void DrawList::EndMesh(DrawCommand& cmd) {
    cmd.vertexCount = int(vertices.size()) - cmd.firstVertex;
    cmd.indexCount = int(indices.size()) - cmd.firstIndex;
}

void DrawList::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color, const Texture* texture,
                       const ClipRect& clip, BlendMode blend) {
    // Neighbouring quads of one texture and clip share a command (the busy screens are mostly these).
    bool merge = !commands.empty();
    if (merge) {
        const DrawCommand& last = commands.back();
        merge = last.kind == DrawKind::Mesh && last.quads && last.texture == texture && last.blend == blend &&
                last.clip.on == clip.on &&
                (!clip.on || (last.clip.xMin == clip.xMin && last.clip.yMin == clip.yMin &&
                              last.clip.xMax == clip.xMax && last.clip.yMax == clip.yMax));
    }
    DrawCommand* cmd = merge ? &commands.back() : &BeginMesh(texture, clip, blend);
    cmd->quads = true;
    // The second quad in a command gets base 4, hence indices 4 5 6 4 6 7.
    int base = int(vertices.size()) - cmd->firstVertex;  // indices count from the command's first vertex
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (int i : idx) indices.push_back(base + i);
    EndMesh(*cmd);
}
