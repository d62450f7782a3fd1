/*
 * Turns a sprite into draw commands on the context's list. Emit picks a texture, takes the quad
 * from WorldCorners and adds a placeholder, one textured quad, or several where a scrolled picture
 * wraps. Corners and UVs share one order, lower-left, upper-left, upper-right, lower-right, and
 * must stay in step.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

Vector2 SpriteRenderer::drawSize() const {
    // Both axes must be positive: a size with one axis set counts as unset.
    if (size.x > 0 && size.y > 0) return size;
    if (RectTransform* rt = RectTransform::Of(this)) {
        Vector2 s = rt->size();
        if (s.x > 0 && s.y > 0) return s;
    }
    return sprite ? sprite->size() : Vector2(0, 0);
}

const Texture* SpriteRenderer::drawTexture() const {
    // The raw pointer owns nothing: the block, material or sprite must keep holding the texture
    // while it is used.
    if (auto t = block_.GetTexture("_MainTex")) return t.get();
    if (material && material->mainTexture) return material->mainTexture.get();
    return sprite && sprite->texture ? sprite->texture.get() : nullptr;
}

void SpriteRenderer::WorldCorners(Vector2 out[4]) const {
    Vector2 s = drawSize();
    Vector2 pv = sprite ? sprite->pivot : Vector2(0.5f, 0.5f);
    // Puts the pivot at the local origin: pivot (0.5, 0) and size 10 x 20 give x -5..5, y 0..20.
    Rect r(-pv.x * s.x, -pv.y * s.y, s.x, s.y);
    if (RectTransform* rt = RectTransform::Of(this); rt && !(size.x > 0 && size.y > 0)) {
        Rect rr = rt->rect();
        // The object's own rectangle brings its own origin, so the sprite's pivot no longer
        // counts.
        if (rr.width > 0 && rr.height > 0) r = rr;
    }
    const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        Vector3 w = transform()->TransformPoint(Vector3(local[i].x, local[i].y, 0));
        out[i] = Vector2(w.x, w.y);
    }
}

void SpriteRenderer::Emit(UiDrawContext& ctx) {
    if (!sprite) return;
    Color c = color;
    if (material) c = c * material->color;
    const Texture* tex = drawTexture();
    Color tinted = c;
    tinted.a *= ctx.alpha;
    // Only the visibility test below needs this product; the placeholder command carries its
    // colour and tint apart.
    if (!tex) c = sprite->placeholderColor * c;
    c.a *= ctx.alpha;
    if (c.a <= 0.001f) return;
    Vector2 w[4];
    WorldCorners(w);
    for (auto& p : w) p -= ctx.viewOffset;
    if (!tex) {
        DrawCommand& cmd = ctx.list->commands.emplace_back();
        cmd.kind = DrawKind::Placeholder;
        cmd.clip = ctx.clip;
        for (int i = 0; i < 4; ++i) cmd.corners[i] = w[i];
        cmd.color = sprite->placeholderColor;
        cmd.tint = tinted;
        // Points into the sprite, so the name must outlive the command's use.
        cmd.text = &sprite->name;
        cmd.rounded = false;
        return;
    }
    // The sprite's rectangle in UVs; a skin texture of another size is read at the same proportions.
    const Texture* own = sprite->texture.get();
    float tw = own ? float(own->width()) : float(tex->width()), th = own ? float(own->height()) : float(tex->height());
    Rect sr = own ? sprite->rect : Rect(0, 0, tw, th);
    // The rectangle counts y from the bottom, v from the top: y 20, height 30 in a texture 100
    // high give v0 0.8, v1 0.5.
    float u0 = sr.x / tw, u1 = sr.xMax() / tw, v0 = 1 - sr.y / th, v1 = 1 - sr.yMax() / th;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);

    Vector2 off = material ? material->mainTextureOffset : Vector2();
    Vector2 scl = material ? material->mainTextureScale : Vector2(1, 1);
    if (off == Vector2() && scl == Vector2(1, 1)) {
        const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        ctx.list->AddQuad(w, uvs, c, tex, ctx.clip);
        return;
    }
    // Scrolling: the picture repeats; split the quad where the texture wraps.
    auto segments = [](float a, float b, std::vector<std::pair<float, float>>& out) {
        // [a, b] in texture repeats -> pieces (t0, t1) of the quad's 0..1 span
        out.clear();
        // A zero or negative scale is not split: one piece covers the span.
        if (b <= a) {
            out.push_back({0, 1});
            return;
        }
        float x = a;
        while (x < b - 1e-6f && out.size() < 64) {
            // Cuts at whole numbers: [0.25, 1.25] gives (0, 0.75) and (0.75, 1).
            float next = std::min(b, std::floor(x) + 1);
            out.push_back({(x - a) / (b - a), (next - a) / (b - a)});
            x = next;
        }
    };
    std::vector<std::pair<float, float>> sx, sy;
    segments(off.x, off.x + scl.x, sx);
    segments(off.y, off.y + scl.y, sy);
    auto lerp2 = [&](float tx, float ty) {  // quad point at (tx, ty) of its 0..1 span
        Vector2 bottom = w[0] + (w[3] - w[0]) * tx, top = w[1] + (w[2] - w[1]) * tx;
        return bottom + (top - bottom) * ty;
    };
    auto wrap = [](float v) { return v - std::floor(v); };
    for (auto [x0, x1] : sx)
        for (auto [y0, y1] : sy) {
            // Only the start is wrapped; the end adds the piece's length, so a piece from 0.25 to
            // the border ends at 1, not 0.
            float ua = wrap(off.x + scl.x * x0), ub = ua + scl.x * (x1 - x0);
            float va = wrap(off.y + scl.y * y0), vb = va + scl.y * (y1 - y0);
            // Maps a repeat onto the sprite's rectangle, not the whole sheet; swapped ends carry
            // the flips through.
            auto U = [&](float t) { return u0 + (u1 - u0) * t; };
            auto V = [&](float t) { return v0 + (v1 - v0) * t; };
            const Vector2 corners[4] = {lerp2(x0, y0), lerp2(x0, y1), lerp2(x1, y1), lerp2(x1, y0)};
            const Vector2 uvs[4] = {{U(ua), V(va)}, {U(ua), V(vb)}, {U(ub), V(vb)}, {U(ub), V(va)}};
            ctx.list->AddQuad(corners, uvs, c, tex, ctx.clip);
        }
}
