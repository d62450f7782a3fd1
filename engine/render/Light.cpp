/*
 * Turns a light into a single additive glow command that needs no vertices: strength is multiplied
 * into its colour, and the context's alpha is carried separately.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

void Light::Emit(UiDrawContext& ctx, Vector2 viewSize) {
    // Intensity 1 gives 0.35; 8 and above give 2.8, so channels can exceed 1.
    float strength = std::clamp(intensity, 0.0f, 8.0f) * 0.35f;
    if (strength <= 0.001f || ctx.alpha <= 0.001f) return;
    Color c(color.r * strength, color.g * strength, color.b * strength, ctx.alpha);
    DrawCommand& cmd = ctx.list->commands.emplace_back();
    cmd.kind = DrawKind::Glow;
    cmd.blend = BlendMode::Additive;
    cmd.clip = ctx.clip;
    cmd.color = c;
    if (type == LightType::Directional || type == LightType::Area) {
        // A faint wash over the view.
        Vector2 h = viewSize * 0.75f;
        // Centred on the view whatever the light's position: a width of 1100 spans -825..825.
        cmd.corners[0] = {-h.x, -h.y};
        cmd.corners[1] = {-h.x, h.y};
        cmd.corners[2] = {h.x, h.y};
        cmd.corners[3] = {h.x, -h.y};
        cmd.color = Color(c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, c.a);
        return;
    }
    Vector3 p = transform()->position();
    Vector2 ctr = Vector2(p.x, p.y) - ctx.viewOffset;
    float rx = std::max(range, 1.0f), ry = rx;
    // Narrows the width alone: 30 degrees with range 10 gives rx 3.33, ry 10.
    if (type == LightType::Spot) rx *= std::clamp(spotAngle / 90.0f, 0.2f, 1.5f);
    cmd.corners[0] = {ctr.x - rx, ctr.y - ry};
    cmd.corners[1] = {ctr.x - rx, ctr.y + ry};
    cmd.corners[2] = {ctr.x + rx, ctr.y + ry};
    cmd.corners[3] = {ctr.x + rx, ctr.y - ry};
}
