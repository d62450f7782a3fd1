#include "cards/ChoiceEffectTemplates.h"

#include "cards/SPManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"

namespace {

// A short burst over the card, above the battle storage window, gone when its particles are.
Ref<GameObject> Glow(const char* name, Color colour, float speed) {
    ObjectBuilder b(name);
    auto ps = b.Add<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = 0.5f;
    ps->main.startSize = 16;
    ps->main.startSpeed = speed;
    ps->main.startColor = colour;
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 14}};
    ps->shape.angle = 180;
    ps->renderer.sortingOrder = 150;
    return b.object();
}

constexpr const char* kLvUp = "SB_LvUpFX";
constexpr const char* kLvMultiply = "SB_LvMultiplyFX";
constexpr const char* kLvDown = "SB_LvDownFX";
constexpr const char* kChange = "SB_ChangeFX";
constexpr const char* kRange = "SB_RangeFX";

void Once() {
    if (Template(kLvUp).registered()) return;
    Templates::Register(kLvUp, [] { return Glow(kLvUp, {1, 0.85f, 0.3f, 1}, 90); });
    Templates::Register(kLvMultiply, [] { return Glow(kLvMultiply, {1, 0.6f, 0.1f, 1}, 130); });
    Templates::Register(kLvDown, [] { return Glow(kLvDown, {0.5f, 0.6f, 1, 1}, 70); });
    Templates::Register(kChange, [] { return Glow(kChange, {0.9f, 0.9f, 1, 1}, 110); });
    Templates::Register(kRange, [] { return Glow(kRange, {0.3f, 1, 0.8f, 1}, 150); });
}

}  // namespace

void WireChoiceEffects(SPManager& sp) {
    Once();
    sp.LvUpEffect = Template(kLvUp);
    sp.LvMultiplyEffect = Template(kLvMultiply);
    sp.LvDownEffect = Template(kLvDown);
    sp.ChangeEffect = Template(kChange);
    sp.RangeEffect = Template(kRange);
}
