#include "engine/render/ParticleSparks.h"

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

float SparkFade(float age, float lifetime) {
    if (lifetime <= 0) return 0;
    const float left = 1 - age / lifetime;
    return std::clamp(left * 3, 0.0f, 1.0f);
}

void EmitSparks(const ParticleSystem& ps, UiDrawContext& ctx) {
    if (ctx.alpha <= 0.001f) return;
    const bool flipX = ps.renderer.flip.x != 0, flipY = ps.renderer.flip.y != 0;
    const Vector3 origin = ps.transform()->position();
    for (const Particle& p : ps.particles()) {
        const float a = p.color.a * ctx.alpha * SparkFade(p.age, p.lifetime);
        if (a <= 0.004f) continue;
        Vector3 w = ps.WorldPosition(p);
        // The renderer's flip mirrors the particles about the effect's own position.
        if (flipX) w.x = 2 * origin.x - w.x;
        if (flipY) w.y = 2 * origin.y - w.y;
        const Vector2 c = Vector2(w.x, w.y) - ctx.viewOffset;
        // The glow fades to nothing at its edge: its square is wider than the particle so that the bright
        // part is about the particle's size.
        const float h = std::max(ps.WorldSize(p), 0.0f) * 0.8f;
        if (h <= 0.01f) continue;
        DrawCommand& cmd = ctx.list->commands.emplace_back();
        cmd.kind = DrawKind::Spark;
        cmd.blend = BlendMode::Additive;
        cmd.clip = ctx.clip;
        cmd.color = Color(p.color.r, p.color.g, p.color.b, a);
        cmd.corners[0] = {c.x - h, c.y - h};
        cmd.corners[1] = {c.x - h, c.y + h};
        cmd.corners[2] = {c.x + h, c.y + h};
        cmd.corners[3] = {c.x + h, c.y - h};
    }
}
