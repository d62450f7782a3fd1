// The chase's shot objects and effects. Shots are one particle that flies with its object (so the engine's
// particle contacts tell who it touched) drawn as a small plain shape; effects are short bursts that remove
// themselves.
#include "battle/EffectManager.h"
#include "chase/BikeShotManager.h"
#include "chase/ShotDestruct.h"
#include "engine/fx/CircleCollider2D.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"

namespace {

struct ShotLook {
    const char* name;
    ESHOTTYPE type;
    bool party;
    Color color;
    float size;
    float lifetime;
    bool noDeflect = false;
    float delay = 0;  // the particle (what touches) comes this long after the object (what is seen)
};

Ref<GameObject> MakeShot(const ShotLook& look) {
    ObjectBuilder root(look.name);
    auto sr = root.Add<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder(look.name, {look.size, look.size * 0.6f});
    sr->color = look.color;
    sr->sortingOrder = 20;
    auto ps = root.Add<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = look.lifetime;
    ps->main.startLifetime = look.lifetime;
    ps->main.startSpeed = 0;
    ps->main.startSize = look.size;
    ps->main.startColor = look.color;
    ps->main.startDelay = look.delay;
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 1}};
    ps->shape.radius = 0;
    ps->shape.angle = 0;
    ps->collision.enabled = true;
    auto sd = root.Add<ShotDestruct>();
    sd->type = look.type;
    sd->Shoter = look.party;
    sd->NoDeflect = look.noDeflect;
    root.Add<EffectManager>();  // a reversal mirrors it for the other side
    return root.object();
}

Ref<GameObject> MakeBurst(const char* name, Color color, int count, float size) {
    ObjectBuilder root(name);
    auto ps = root.Add<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.4f;
    ps->main.startLifetime = 0.4f;
    ps->main.startSpeed = 160;
    ps->main.startSize = size;
    ps->main.startColor = color;
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, count}};
    ps->shape.angle = 180;
    return root.object();
}

}  // namespace

void RegisterChaseTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    const Color gun(1, 0.9f, 0.4f, 1), psy(0.7f, 0.4f, 1, 1), slash(0.8f, 0.95f, 1, 1), beam(1, 0.25f, 0.3f, 1),
        volcan(1, 0.5f, 0.1f, 1);
    const ShotLook shots[] = {
        {"HandGunFX", ESHOTTYPE::HANDGUN, true, gun, 26, 3},
        {"PsyFlameFX", ESHOTTYPE::PSYKICK_FLAME, true, psy, 40, 3},
        {"EShotBeamFX", ESHOTTYPE::E_BEAM, false, beam, 34, 4},
        {"EShotFlameFX", ESHOTTYPE::E_PSYFLAME, false, beam, 34, 4},
        // An eruption bursts from the road: its mark shows where while the warning beeps (1.15 s), then the blast
        // stands there for half a second. A slash cannot turn it.
        {"EShotVolcanFX", ESHOTTYPE::E_VOLCAN, false, volcan, 80, 0.5f, true, 1.15f},
    };
    for (const ShotLook& s : shots) Templates::Register(s.name, [s] { return MakeShot(s); });
    // The slash stays where it was made, long enough for a parry's slow motion to play out on it; its circle
    // is switched on for a tenth of a second by the slash itself.
    Templates::Register("SlashFX", [slash] {
        Ref<GameObject> o = MakeShot({"SlashFX", ESHOTTYPE::SLASH, true, slash, 70, 1.5f});
        auto circle = o->AddComponent<CircleCollider2D>();
        circle->radius = 60;
        circle->SetEnabled(false);
        return o;
    });
    struct Fx {
        const char* name;
        Color color;
        int count;
        float size;
    };
    const Fx effects[] = {
        {"HandGunSubFX", gun, 4, 10},
        {"PsyFlameSubFX", psy, 6, 12},
        {"SlashSubFX", slash, 8, 12},
        {"HitHandGunFX", gun, 8, 12},
        {"HitCounterFX", Color(1, 1, 1, 1), 14, 16},
        {"HitPsyFlameFX", psy, 10, 14},
        {"HitSlashFX", slash, 10, 14},
        {"HitBeamFX", beam, 10, 14},
        {"HitDeflectFX", slash, 12, 16},
        {"HitDeflectCounterFX", gun, 14, 16},
        {"HitDeflectReverseFX", psy, 14, 16},
    };
    for (const Fx& f : effects)
        Templates::Register(f.name, [f] { return MakeBurst(f.name, f.color, f.count, f.size); });
}
