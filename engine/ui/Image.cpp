/*
 * Turns an image into draw-list geometry: a quad, a triangle fan for radial fills, or a
 * placeholder command. Emit settles the colour first, then the picture's rectangle and UVs, then
 * cuts that rectangle for a fill; points stay in local space until LocalToView converts them for
 * the list. A faded-out image, an empty rectangle or a zero fill adds nothing to the list.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

void Image::SetNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && sprite) rt->SetSize(sprite->size());
}

namespace {
// A point on the rectangle's edge in the direction of `deg` from its centre.
Vector2 EdgePoint(const Rect& r, float deg) {
    float a = deg * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The larger ratio belongs to the edge the ray meets first, so dividing by it lands on that
    // edge. In a 200 by 100 rectangle, 0 degrees gives k 0.01 and a point 100 to the right; 90
    // degrees gives 0.02 and a point 50 up.
    float k = std::max(std::fabs(dx) / std::max(hw, 1e-6f), std::fabs(dy) / std::max(hh, 1e-6f));
    Vector2 c = r.center();
    return {c.x + dx / k, c.y + dy / k};
}
}  // namespace

void Image::Emit(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color c = color * tint;
    if (material) c = c * material->color;
    Color own = c;  // before the placeholder's colour
    own.a *= ctx.alpha;
    if (sprite && sprite->placeholder()) c = sprite->placeholderColor * c;
    c.a *= ctx.alpha;
    // Empty rectangles must stop here, since the UV steps below divide by width and height.
    if (c.a <= 0.001f || r.width <= 0 || r.height <= 0) return;

    const Texture* tex = sprite && !sprite->placeholder() ? sprite->texture.get() : nullptr;
    if (preserveAspect && sprite) {
        Vector2 s = sprite->size();
        if (s.x > 0 && s.y > 0) {
            // The smaller ratio keeps the whole picture inside: a 200 by 100 sprite in a 100 by
            // 100 rectangle gets k 0.5 and becomes a centred 100 by 50.
            float k = std::min(r.width / s.x, r.height / s.y);
            Vector2 ctr = r.center();
            r = Rect(ctr.x - s.x * k * 0.5f, ctr.y - s.y * k * 0.5f, s.x * k, s.y * k);
        }
    }
    // UVs of the sprite's rectangle (texture rows run top-down, sprite rectangles bottom-up).
    float u0 = 0, u1 = 1, v0 = 1, v1 = 0;  // v0 at the bottom edge, v1 at the top edge
    if (tex) {
        u0 = sprite->rect.x / tex->width();
        u1 = sprite->rect.xMax() / tex->width();
        // On a texture 256 tall, a sprite at y 0 and 64 high gets v0 1 and v1 0.75.
        v0 = 1 - sprite->rect.y / tex->height();
        v1 = 1 - sprite->rect.yMax() / tex->height();
    }
    auto uvAt = [&](Vector2 local) {
        float tx = (local.x - r.x) / r.width, ty = (local.y - r.y) / r.height;
        return Vector2(u0 + (u1 - u0) * tx, v0 + (v1 - v0) * ty);
    };

    if (type == Type::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        // Also keeps sweep away from zero, which the fan divides by.
        if (f <= 0) return;
        if (fillMethod == FillMethod::Radial360) {
            // A fan from the centre, from the origin edge, sweeping clockwise or not.
            static const float kStart[4] = {270, 0, 90, 180};
            float start = kStart[std::clamp(fillOrigin, 0, 3)];
            float sweep = 360 * f * (fillClockwise ? -1 : 1);
            std::vector<float> angles{start};
            float hw = r.width * 0.5f, hh = r.height * 0.5f;
            float cornerDeg = std::atan2(hh, hw) * Mathf::Rad2Deg;
            const float corners[4] = {cornerDeg, 180 - cornerDeg, 180 + cornerDeg, 360 - cornerDeg};
            // The rim needs a point at each corner it passes, or the fan would cut straight across
            // it. A sweep can leave 0..360 either way: counter-clockwise from 180 it ends at 540,
            // and a square's corner at 405 is found on turn 1.
            for (int turn = -1; turn <= 1; ++turn)
                for (float cd : corners) {
                    float a = cd + 360.0f * float(turn);
                    // The fraction of the sweep done at this corner, whichever the direction. A
                    // square half filled clockwise from the bottom gets the rim 270, 225, 135, 90.
                    float t = (a - start) / sweep;
                    if (t > 0 && t < 1) angles.push_back(a);
                }
            angles.push_back(start + sweep);
            // Start and end stay pinned; only the corners between them are put in sweep order.
            std::sort(angles.begin() + 1, angles.end() - 1,
                      [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
            DrawCommand& cmd = ctx.list->BeginMesh(tex, ctx.clip);
            Vector2 ctr = r.center();
            ctx.list->vertices.push_back({LocalToView(ctx, ctr), uvAt(ctr), c});
            for (float a : angles) {
                Vector2 p = EdgePoint(r, a);
                ctx.list->vertices.push_back({LocalToView(ctx, p), uvAt(p), c});
            }
            for (size_t i = 1; i + 1 < angles.size() + 1; ++i) {
                ctx.list->indices.push_back(0);
                ctx.list->indices.push_back(int(i));
                ctx.list->indices.push_back(int(i + 1));
            }
            ctx.list->EndMesh(cmd);
            return;
        }
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * f;
            r = fillOrigin == 1 ? Rect(r.xMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
        } else {
            float h = r.height * f;
            r = fillOrigin == 1 ? Rect(r.x, r.yMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
        }
    }

    Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vector2 corners[4], uvs[4];
    // Without preserveAspect the UVs are measured against the uncut rectangle, so a bar filled to
    // 0.3 from the left shows the left 30 percent of the picture, not all of it squeezed.
    Rect full = rt->rect();
    if (preserveAspect) full = r;
    for (int i = 0; i < 4; ++i) {
        corners[i] = LocalToView(ctx, local[i]);
        float tx = (local[i].x - full.x) / full.width, ty = (local[i].y - full.y) / full.height;
        uvs[i] = Vector2(u0 + (u1 - u0) * tx, v0 + (v1 - v0) * ty);
    }
    // A filled placeholder skips this and is drawn as plain geometry in its colour, so the cut
    // shape still shows.
    if (sprite && sprite->placeholder() && type != Type::Filled) {
        DrawCommand& cmd = ctx.list->commands.emplace_back();
        cmd.kind = DrawKind::Placeholder;
        cmd.clip = ctx.clip;
        for (int i = 0; i < 4; ++i) cmd.corners[i] = corners[i];
        cmd.color = sprite->placeholderColor;
        // Uses the colour without the placeholder's own, which the command already carries in
        // color.
        cmd.tint = own;
        // Only a pointer is kept, so the sprite and its name must outlive the command.
        cmd.text = &sprite->name;
        return;
    }
    ctx.list->AddQuad(corners, uvs, c, tex, ctx.clip);
}
