/*
 * Builds the particle effects of the cards in code and hands them out by name.
 * RegisterChoiceEffectTemplates stores a builder for each name, and WireChoiceEffects puts the
 * same names into a card's effect fields. Two builders do the work: one makes a burst that removes
 * itself, the other a looping glow that lasts until it is ended from outside. The names are the
 * only link between the two steps, so a renamed effect has to change in both.
 */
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
    // Nothing plays by itself: whoever creates the effect has to call Play, and the removal
    // through stopAction follows only once it has played out.
    ps->main.playOnAwake = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = 0.5f;
    ps->main.startSize = 16;
    ps->main.startSpeed = speed;
    ps->main.startColor = colour;
    ps->main.stopAction = ParticleStopAction::Destroy;
    // With a rate of 0, the single burst of 14 particles at time 0 is all there is. They live 0.5
    // seconds, so the speed sets the reach: 90 carries them about 45 units, 200 about 100.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 14}};
    ps->shape.angle = 180;
    ps->renderer.sortingOrder = 150;
    return b.object();
}

// A glow held on a card's face while its state lasts (a guard, a bad status, an ability-born card): a slow
// ring of its own colour, ended by the card.
Ref<GameObject> FaceGlow(const char* name, Color colour) {
    ObjectBuilder b(name);
    auto ps = b.Add<ParticleSystem>();
    // Loops and has no stop action, so unlike Glow it never removes itself.
    ps->main.loop = true;
    ps->main.playOnAwake = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.6f;
    ps->main.startSize = 10;
    ps->main.startSpeed = 12;
    ps->main.startColor = colour;
    // Ten particles a second living 0.6 seconds each keep about six on show at a time.
    ps->emission.rateOverTime = 10;
    ps->shape.angle = 180;
    ps->shape.radius = 42;
    ps->renderer.sortingOrder = 150;
    return b.object();
}

// One row per held glow. A new row is registered by the loop below, but reaches a card only when
// WireChoiceEffects assigns its name to a field.
struct FaceLook {
    const char* name;
    Color colour;
};
// Guards blue, dodges white, parries gold; each bad status its own colour; petrified grey, dark near black.
const FaceLook kFaces[] = {
    {"SB_GuardFX", {0.3f, 0.6f, 1, 1}},        {"SB_DodgeFX", {0.95f, 0.95f, 1, 1}},
    {"SB_ParryFX", {1, 0.8f, 0.2f, 1}},        {"SB_BurnFX", {1, 0.4f, 0.1f, 1}},
    {"SB_ShockFX", {1, 1, 0.3f, 1}},           {"SB_FreezeFX", {0.7f, 0.95f, 1, 1}},
    {"SB_SoulwormFX", {0.5f, 0.9f, 0.3f, 1}},  {"SB_PoisonFX", {0.6f, 0.2f, 0.8f, 1}},
    {"SB_AbilityBornFX", {1, 0.95f, 0.5f, 1}}, {"SB_PetrifyFX", {0.6f, 0.58f, 0.55f, 1}},
    {"SB_DarkFX", {0.15f, 0.1f, 0.2f, 1}},     {"SB_UnionElementFX", {1, 0.5f, 0.8f, 1}},
};

// Shared by registering and wiring, so these five can't drift apart; the other names are written
// out in both places and must match letter for letter.
constexpr const char* kLvUp = "SB_LvUpFX";
constexpr const char* kLvMultiply = "SB_LvMultiplyFX";
constexpr const char* kLvDown = "SB_LvDownFX";
constexpr const char* kChange = "SB_ChangeFX";
constexpr const char* kRange = "SB_RangeFX";

}  // namespace

void RegisterChoiceEffectTemplates() {
    Templates::Register(kLvUp, [] { return Glow(kLvUp, {1, 0.85f, 0.3f, 1}, 90); });
    Templates::Register(kLvMultiply, [] { return Glow(kLvMultiply, {1, 0.6f, 0.1f, 1}, 130); });
    Templates::Register(kLvDown, [] { return Glow(kLvDown, {0.5f, 0.6f, 1, 1}, 70); });
    Templates::Register(kChange, [] { return Glow(kChange, {0.9f, 0.9f, 1, 1}, 110); });
    Templates::Register(kRange, [] { return Glow(kRange, {0.3f, 1, 0.8f, 1}, 150); });
    Templates::Register("SB_UseFX", [] { return Glow("SB_UseFX", {1, 1, 1, 1}, 200); });
    Templates::Register("SB_UnionLvUpFX", [] { return Glow("SB_UnionLvUpFX", {1, 0.4f, 0.8f, 1}, 140); });
    // The row is captured by value because the builder runs later, after the loop variable is
    // gone. Its name points to a string literal, which lives as long as the program.
    for (const FaceLook& f : kFaces) Templates::Register(f.name, [f] { return FaceGlow(f.name, f.colour); });
}

// Each name given here is registered above. The card gets templates, not live effects, so one call
// per card is enough.
void WireChoiceEffects(SPManager& sp) {
    sp.LvUpEffect = Template(kLvUp);
    sp.LvMultiplyEffect = Template(kLvMultiply);
    sp.LvDownEffect = Template(kLvDown);
    sp.ChangeEffect = Template(kChange);
    sp.RangeEffect = Template(kRange);
    sp.UseEffect = Template("SB_UseFX");
    sp.UnionLvUpEffect = Template("SB_UnionLvUpFX");
    sp.EEFFECT_GURD = Template("SB_GuardFX");
    sp.EEFFECT_DODGE = Template("SB_DodgeFX");
    sp.EEFFECT_PARRY = Template("SB_ParryFX");
    sp.EEFFECT_YAKEDO = Template("SB_BurnFX");
    sp.EEFFECT_KANDEN = Template("SB_ShockFX");
    sp.EEFFECT_TOKETSU = Template("SB_FreezeFX");
    sp.EEFFECT_SOULWORM = Template("SB_SoulwormFX");
    sp.EEFFECT_POISON = Template("SB_PoisonFX");
    sp.EEFFECT_ZERO = Template("SB_UnionElementFX");
    sp.ABILITY_BORN_SBFXPrefab = Template("SB_AbilityBornFX");
    sp.PETROFX = Template("SB_PetrifyFX");
    sp.DARKFX = Template("SB_DarkFX");
}
