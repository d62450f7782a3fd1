/*
 * Builds the battle effects in code, registers each under a name, and points an actor's unset
 * fields at those names. RegisterHitEffectTemplates stores a factory per name: simple bursts come
 * from Burst, the richer ones from Make, which reads a row of the kLooks table.
 * WireHitPresentation then fills the actor's template and clip fields, leaving alone whatever was
 * already set. The two halves meet only through the name strings, so renaming an effect means
 * changing its registration and its Fill line together; the compiler will not notice a mismatch.
 */
#include "actions/HitEffectTemplates.h"

#include "actions/ActionManager.h"
#include "actions/HitPresentation.h"
#include "battle/BattleActorTemplates.h"
#include "battle/WRIFxManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/DropItemManager.h"

namespace {

// A burst that plays only when asked and removes itself when its particles are gone.
Ref<GameObject> Burst(const char* name, int count, float size, float speed, Color colour) {
    ObjectBuilder b(name);
    auto ps = b.Add<ParticleSystem>();
    ps->main.loop = false;
    // The burst stays still until something calls Play on its particle system, as
    // HitPresentation::Play does.
    ps->main.playOnAwake = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = 0.35f;
    ps->main.startSize = size;
    ps->main.startSpeed = speed;
    ps->main.startColor = colour;
    // The object goes once the system stops, so whoever plays the burst need not keep track of it.
    ps->main.stopAction = ParticleStopAction::Destroy;
    // No steady emission: all particles leave in one burst at time 0. Speed times lifetime gives
    // the reach, so HitFX at 260 for 0.35 s spreads about 91 units.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, count}};
    ps->shape.angle = 180;
    ps->renderer.sortingOrder = 30;
    return b.object();
}

// How one effect of the actor looks: a particle burst (or a stream for a line in flight) of its own colour,
// direction and size, with an optional caption or plate so two kinds never read alike.
struct FxLook {
    // Serves as both the registered name and the object's name. The kLooks rows fill this struct
    // by position, so a field inserted in the middle would shift the later values of each row; add
    // new ones at the end, with a default.
    const char* name;
    // Shared by the particles, the plate and the caption, though the plate replaces the alpha.
    Color colour;
    int count;          // burst size; 0 streams at `rate` instead
    float size, speed;  // particle size and speed
    float direction;    // degrees: 90 rises, -90 falls
    float spread;       // degrees either side
    float life = 0.5f;  // particle lifetime
    // Read only when count is 0; a burst ignores it.
    float rate = 0;     // particles per second for a stream
    float radius = 0;   // emitted over a ring of this radius
    float keep = 0;     // seconds the whole effect stays (0: until its particles are gone; -1: its owner ends it)
    int caption = 0;    // font size of the caption the weakness manager writes (0: none)
    Vector2 plate{};    // a translucent plate behind (a guard's shield)
};

// Turns one row into a live object. A count of 0 is the switch between the two kinds: it makes a
// looping stream fed by rate, while a positive count makes a single burst.
Ref<GameObject> Make(const FxLook& look) {
    auto b = ObjectBuilder::With<RectTransform>(look.name);
    auto ps = b.Add<ParticleSystem>();
    ps->main.loop = look.count == 0;
    ps->main.playOnAwake = false;
    ps->main.duration = look.count == 0 ? 1.0f : 0.3f;
    ps->main.startLifetime = look.life;
    ps->main.startSize = look.size;
    ps->main.startSpeed = look.speed;
    ps->main.startColor = look.colour;
    // Stream particles stay where they were emitted, so an effect that moves leaves a trail behind
    // it; burst particles travel along with their object.
    ps->main.simulationSpace = look.count == 0 ? ParticleSimulationSpace::World : ParticleSimulationSpace::Local;
    // With keep set, the end of the particles must not remove the object, since the timer below or
    // the owner does that. With keep 0 both apply and the earlier one wins: WeakFX, with a life of
    // 0.5, is gone after 1.3 s at the latest, even if it was never played. The timer runs from the
    // making of the object, not from Play. A stream loops and so never stops by itself, which is
    // why each stream row gives a keep.
    ps->main.stopAction = look.keep != 0 ? ParticleStopAction::None : ParticleStopAction::Destroy;
    ps->emission.rateOverTime = look.count == 0 ? look.rate : 0;
    if (look.count > 0) ps->emission.bursts = {{0, look.count}};
    ps->shape.angle = look.spread;
    ps->shape.radius = look.radius;
    // Turns the emitter about the z axis, so direction is an angle in the plane of the screen and
    // spread opens to both sides of it.
    ps->shape.rotation = {0, 0, look.direction};
    ps->renderer.sortingOrder = 30;
    // A plate needs a positive width; the default of zero means none. GuardFX is the row that has
    // one, 120 by 170.
    if (look.plate.x > 0) {
        auto plate = b.Child<RectTransform>("Plate");
        UiKit::SetSize(plate, look.plate);
        // Works on a copy, so the lower alpha touches the plate alone and the caption below still
        // gets the row's own colour.
        Color c = look.colour;
        c.a = 0.35f;
        plate.Add<Image>()->color = c;
    }
    // Only captioned rows get a WRIFxManager, so code that looks for one on an effect must expect
    // none on the others. The label starts empty and sits 90 units above the centre; WeakFX,
    // RegistFX, InvalidFX and BreakFX have one.
    if (look.caption > 0) {
        auto wri = b.Add<WRIFxManager>();
        wri->text = UiKit::AddLabel(b, "Caption", "", look.caption, {0, 90, 0}, {360, 80});
        wri->text->color = look.colour;
        wri->text->fontStyle = FontStyle::Bold;
        wri->text->alignment = TextAnchor::MiddleCenter;
    }
    // Shown whether or not its particles play (effects may be off): it never outstays its moment.
    if (look.keep >= 0) Destroy(b.object(), look.keep > 0 ? look.keep : look.life + 0.8f);
    return b.object();
}

// The actor's authored effects, each its own look. Captions rise above the struck actor; a weak hit is big,
// hot and loud, a resisted one small and grey-blue, a nullified one dark and still.
const FxLook kLooks[] = {
    {"WeakFX", {1, 0.55f, 0.1f, 1}, 22, 16, 340, 90, 80, 0.5f, 0, 0, 0, 54},
    {"RegistFX", {0.6f, 0.7f, 0.85f, 1}, 6, 8, 80, -90, 40, 0.5f, 0, 0, 0, 34},
    {"InvalidFX", {0.35f, 0.35f, 0.4f, 1}, 3, 10, 10, 0, 180, 0.6f, 0, 0, 0, 34},
    {"BreakFX", {1, 0.15f, 0.1f, 1}, 36, 22, 420, 0, 180, 0.7f, 0, 0, 1.4f, 64},
    {"CriticalFX", {1, 1, 0.75f, 1}, 24, 26, 480, 0, 180, 0.35f},
    {"GuardFX", {0.3f, 0.6f, 1, 1}, 16, 14, 30, 0, 180, 0.6f, 0, 70, 0.7f, 0, {120, 170}},
    {"StatusUpFX", {0.35f, 1, 0.45f, 1}, 14, 10, 120, 90, 15, 0.7f, 0, 50},
    {"StatusDownFX", {0.65f, 0.3f, 0.9f, 1}, 14, 10, 120, -90, 15, 0.7f, 0, 50},
    {"SoulfulFX", {1, 0.85f, 0.2f, 1}, 28, 12, 160, 0, 180, 0.8f, 0, 60},
    {"ReloadDamageFX", {0.2f, 0.95f, 1, 1}, 12, 10, 90, 90, 60, 0.6f},
    {"StandByFX", {0.4f, 1, 0.6f, 0.9f}, 10, 12, 60, 90, 30, 0.6f, 0, 40},
    {"StandByEnemyFX", {1, 0.3f, 0.3f, 0.9f}, 10, 12, 60, 90, 30, 0.6f, 0, 40},
    {"StandByReadyFX", {0.6f, 1, 0.8f, 1}, 18, 8, 200, 0, 180, 0.4f},
    {"EnemyStandByReadyFX", {1, 0.5f, 0.4f, 1}, 18, 8, 200, 0, 180, 0.4f},
    {"TargetLineFX", {1, 0.9f, 0.3f, 1}, 0, 8, 0, 0, 0, 0.3f, 120, 0, 0.5f},
    {"TargetStandByFX", {1, 0.9f, 0.3f, 1}, 8, 10, 50, 0, 180, 0.5f, 0, 60},
    {"LinkStartFX", {0.3f, 0.9f, 1, 1}, 16, 12, 150, 0, 180, 0.4f},
    {"LinkLineFX", {0.3f, 0.9f, 1, 1}, 0, 10, 0, 0, 0, 0.4f, 160, 0, 1.3f},
    {"LinkLineSubFX", {0.7f, 1, 1, 1}, 0, 6, 0, 0, 0, 0.3f, 80, 0, 1.3f},
    {"ItemUseFX", {0.5f, 1, 0.7f, 1}, 16, 12, 110, 90, 45, 0.6f},
    {"AbilityUseFX", {1, 0.95f, 0.5f, 1}, 20, 12, 180, 90, 45, 0.6f},
    {"AbilityReadyFX", {1, 0.95f, 0.5f, 0.8f}, 0, 8, 40, 90, 30, 0.5f, 20, 40, -1},
    {"SoulDriveUseFX", {0.9f, 0.3f, 1, 1}, 26, 14, 260, 90, 60, 0.7f},
    {"AltFX", {0.5f, 0.2f, 1, 1}, 24, 16, 200, 90, 180, 0.8f, 0, 60},
    {"AltWaveFX", {0.4f, 0.2f, 0.9f, 0.9f}, 40, 18, 500, 0, 180, 0.6f},
    {"AltAbilityFX", {0.7f, 0.4f, 1, 1}, 18, 12, 160, 90, 45, 0.6f},
    {"DecoyFX", {0.8f, 0.8f, 0.8f, 1}, 16, 14, 120, 0, 180, 0.6f},
    {"BailOutFX", {1, 1, 1, 1}, 20, 10, 260, 180, 30, 0.5f},
    {"BossFX", {0.8f, 0, 0.15f, 0.9f}, 0, 20, 60, 90, 180, 0.8f, 30, 80, -1},
    {"EnemyUnionFX", {1, 0.2f, 0.6f, 1}, 30, 14, 300, 0, 180, 0.6f},
    {"PetrifyLockFX", {0.6f, 0.55f, 0.5f, 1}, 14, 14, 40, -90, 60, 0.7f},
    {"ShockFX", {1, 1, 0.3f, 1}, 14, 6, 300, 0, 180, 0.25f},
    {"BurnFX", {1, 0.4f, 0.1f, 1}, 14, 12, 120, 90, 20, 0.6f},
    {"PoisonFX", {0.6f, 0.2f, 0.8f, 1}, 14, 12, 60, 90, 40, 0.8f},
    {"FreezeFX", {0.7f, 0.95f, 1, 1}, 14, 12, 40, -90, 60, 0.8f},
    // the director's and the deck widget's
    {"SoulHealFX", {0.8f, 0.3f, 0.7f, 1}, 16, 12, 90, 90, 40, 0.6f, 0, 30},
    {"AdventFX", {0.9f, 0.2f, 0.3f, 0.9f}, 20, 18, 140, 90, 60, 0.6f, 0, 60},
    {"AwakeStatusFX", {1, 0.9f, 0.4f, 1}, 16, 12, 110, 90, 20, 0.7f, 0, 50},
    {"LinkFX", {0.3f, 0.9f, 1, 1}, 24, 14, 220, 0, 180, 0.5f},
    {"UnionFX", {1, 0.4f, 0.8f, 1}, 40, 18, 360, 0, 180, 0.7f},
    {"ReloadSoulFX", {0.2f, 0.95f, 1, 1}, 18, 12, 140, 0, 180, 0.5f},
    {"ReloadSoulTrailFX", {0.2f, 0.95f, 1, 0.8f}, 0, 8, 0, 0, 0, 0.3f, 90, 0, 1.0f},
    {"DeckReloadFX", {0.2f, 0.95f, 1, 1}, 12, 8, 120, 0, 180, 0.4f},
    {"DeckAddItemFX", {0.5f, 1, 0.7f, 1}, 12, 8, 120, 90, 40, 0.4f},
    {"DrawPlusFX", {1, 0.85f, 0.3f, 1}, 10, 8, 100, 90, 30, 0.4f},
    {"DrawMinusFX", {0.5f, 0.5f, 0.7f, 1}, 10, 8, 100, -90, 30, 0.4f},
};

}  // namespace

// Only factories are stored here; an effect is built when its factory is run, so the lifetime
// timer in Make does not start at registration.
void RegisterHitEffectTemplates() {
    // Registered under the same constant that CardEffect falls back to, so the fallback and this
    // entry cannot drift apart.
    Templates::Register(HitPresentation::kHitFX, [] { return Burst("HitFX", 16, 18, 260, {1, 0.85f, 0.4f, 1}); });
    // From S to L the count, size and speed all grow: 6, 9 and 12 particles at speeds 60, 90 and
    // 120.
    Templates::Register("DustFX_S", [] { return Burst("DustFX_S", 6, 10, 60, {0.85f, 0.8f, 0.7f, 0.8f}); });
    Templates::Register("DustFX_M", [] { return Burst("DustFX_M", 9, 14, 90, {0.85f, 0.8f, 0.7f, 0.8f}); });
    Templates::Register("DustFX_L", [] { return Burst("DustFX_L", 12, 18, 120, {0.85f, 0.8f, 0.7f, 0.8f}); });
    Templates::Register("CrackFX_S", [] { return Burst("CrackFX_S", 8, 8, 40, {0.3f, 0.25f, 0.2f, 1}); });
    Templates::Register("CrackFX_M", [] { return Burst("CrackFX_M", 14, 10, 60, {0.3f, 0.25f, 0.2f, 1}); });
    Templates::Register("EnemyDeathFX", [] { return Burst("EnemyDeathFX", 24, 16, 200, {0.9f, 0.9f, 1, 1}); });
    Templates::Register("QuickSlashFX", [] { return Burst("QuickSlashFX", 10, 24, 320, {0.8f, 0.95f, 1, 1}); });
    // A drop item made without an owner or contents; the three drop fields of the actor share it.
    Templates::Register("DropIcon", [] { return MakeDropItem(nullptr, {}); });
    // Each lambda captures its own copy of the row, so it does not depend on the loop variable
    // later. The loop also registers looks that WireHitPresentation assigns to no field, such as
    // SoulHealFX and DeckReloadFX; those are reached by name from elsewhere.
    for (const FxLook& look : kLooks) Templates::Register(look.name, [look] { return Make(look); });
}

namespace {

// An already set field wins, so an actor can carry its own effect, and wiring the same actor twice
// changes nothing the second time.
void Fill(Template& field, const char* name) {
    if (field.empty()) field = Template(name);
}

// The same rule for sounds; the field's type picks the overload. The clip is loaded only when the
// field is null.
void Fill(AudioClipPtr& clip, const char* name) {
    if (!clip) clip = AudioClip::Load(name);
}

}  // namespace

// Changes the actor in place. Fields may share a template, but each one is tested separately, so
// replacing one leaves its partners on the default.
void WireHitPresentation(ActionManager& am) {
    Fill(am.DASH_S_FX_Prefab, "DustFX_S");
    Fill(am.DASH_S_FX_Prefab_R, "DustFX_S");
    Fill(am.DASH_M_FX_Prefab, "DustFX_M");
    Fill(am.DASH_M_FX_Prefab_R, "DustFX_M");
    // The M2 fields reuse the M dust; there is no look of their own for them.
    Fill(am.DASH_M2_FX_Prefab, "DustFX_M");
    Fill(am.DASH_M2_FX_Prefab_R, "DustFX_M");
    Fill(am.DASH_L_FX_Prefab, "DustFX_L");
    Fill(am.DASH_L_FX_Prefab_R, "DustFX_L");
    Fill(am.CRACK_FX_S_Prefab, "CrackFX_S");
    Fill(am.CRACK_FX_M_Prefab, "CrackFX_M");
    Fill(am.ENEMYDEATHEFFECT, "EnemyDeathFX");
    // This name comes from BattleActorTemplates and is not among those registered above.
    Fill(am.FukidashiPrefab, BattleActorTemplates::kBalloon);
    Fill(am.QUICKSLASH_prefab, "QuickSlashFX");
    Fill(am.DROP_ItemPrefab, "DropIcon");
    Fill(am.DROP_SoulFragmentPrefab, "DropIcon");
    Fill(am.DROP_YenPrefab, "DropIcon");
    // From here on the second argument is a clip name, not a template. It follows the field's
    // spelling letter for letter, so correcting the spelling in one string would ask for another
    // clip.
    Fill(am.LandingSE, "LandingSE");
    Fill(am.ALTSTEPSE, "ALTSTEPSE");
    Fill(am.JunpingSE, "JunpingSE");
    Fill(am.DownSE, "DownSE");
    Fill(am.SlipSE, "SlipSE");
    Fill(am.ParrySE, "ParrySE");
    Fill(am.HIGHSPEED, "HIGHSPEED");
    Fill(am.WeakSE, "WeakSE");
    Fill(am.RegistSE, "RegistSE");
    Fill(am.InvaildSE, "InvaildSE");
    Fill(am.DeathSE, "DeathSE");
    // The one clip whose name differs from its field.
    Fill(am.sdclip, "SoulDamageSE");
    Fill(am.InSoulSE, "InSoulSE");
    Fill(am.DropSE_SF, "DropSE_SF");
    // The effects of hits, guards, stand-by, links, items, abilities, the alternate form and bosses.
    Fill(am.WEAK_EFFECT, "WeakFX");
    // Effect names do not follow the field names as the clips do; the string must equal the first
    // column of a kLooks row, as INVAILD_EFFECT does with InvalidFX.
    Fill(am.REGIST_EFFECT, "RegistFX");
    Fill(am.INVAILD_EFFECT, "InvalidFX");
    Fill(am.SOULFUL_EFFECT, "SoulfulFX");
    Fill(am.BREAKFXPrefab, "BreakFX");
    Fill(am.CriticalFX, "CriticalFX");
    Fill(am.GURDFXprefab, "GuardFX");
    Fill(am.STATUSUP_prefab, "StatusUpFX");
    Fill(am.STATUSDOWN_prefab, "StatusDownFX");
    Fill(am.RELOADDAMAGE_Prefab, "ReloadDamageFX");
    Fill(am.STANDBY_FX, "StandByFX");
    Fill(am.STANDBYENEMY_FX, "StandByEnemyFX");
    Fill(am.STANDBY_READYFX, "StandByReadyFX");
    Fill(am.ENEMYSTANDBY_READYFX, "EnemyStandByReadyFX");
    Fill(am.TARGET_LINEPrefab, "TargetLineFX");
    Fill(am.TARGET_STANDBYPrefab, "TargetStandByFX");
    Fill(am.LINKSTARTPrefab, "LinkStartFX");
    Fill(am.LINK_LINE_FXPrefab, "LinkLineFX");
    Fill(am.LINK_LINE_FX_SUBPrefab, "LinkLineSubFX");
    Fill(am.ITEMUSEFXPrefab, "ItemUseFX");
    Fill(am.ABIUSEFXPrefab, "AbilityUseFX");
    Fill(am.ABIREADYFXPrefab, "AbilityReadyFX");
    Fill(am.SOULDEIVEUSEFXPrefab, "SoulDriveUseFX");
    Fill(am.ABIUSE_ALTANATEFXprefab, "AltAbilityFX");
    Fill(am.ALT_FX, "AltFX");
    Fill(am.ALTWAVE_FX, "AltWaveFX");
    Fill(am.BOSS_FX, "BossFX");
    Fill(am.ABIUSE_DECOYFXprefab, "DecoyFX");
    Fill(am.ABIUSE_BAILOUTFXprefab, "BailOutFX");
    Fill(am.EnemyUnionPrefab, "EnemyUnionFX");
    // The ailment fields pair with looks of other names: KANDEN with ShockFX, YAKEDO with BurnFX
    // and TOKETSU with FreezeFX. Their sounds further down keep the field names.
    Fill(am.KANDEN_prefab, "ShockFX");
    Fill(am.YAKEDO_prefab, "BurnFX");
    Fill(am.POISON_prefab, "PoisonFX");
    Fill(am.TOKETSU_prefab, "FreezeFX");
    Fill(am.DEBUFF_LOCK_FORCEACTION_PETROFX, "PetrifyLockFX");
    // Each clip is its own generated tone, told apart by its name.
    Fill(am.STEPSE, "STEPSE");
    Fill(am.DodgeSE, "DodgeSE");
    Fill(am.GurdSE, "GurdSE");
    Fill(am.BREAKSE, "BREAKSE");
    Fill(am.LINKSE, "LINKSE");
    Fill(am.STANDBY_SE, "STANDBY_SE");
    Fill(am.STANDBY_READYSE, "STANDBY_READYSE");
    Fill(am.ENEMYSTANDBY_READYSE, "ENEMYSTANDBY_READYSE");
    Fill(am.soulfulSE, "soulfulSE");
    Fill(am.ITEMSUESE, "ITEMSUESE");
    Fill(am.ABIUSESE, "ABIUSESE");
    Fill(am.SOULDRIVE_SE, "SOULDRIVE_SE");
    Fill(am.SOULDRIVE_SE_START, "SOULDRIVE_SE_START");
    Fill(am.SOULDRIVE_SE_END, "SOULDRIVE_SE_END");
    Fill(am.SOULDRIVE_SE_HART, "SOULDRIVE_SE_HART");
    Fill(am.CriSE, "CriSE");
    Fill(am.STATUSDOWN_SE, "STATUSDOWN_SE");
    Fill(am.KANDEN_SE, "KANDEN_SE");
    Fill(am.POISON_SE, "POISON_SE");
    Fill(am.TOKETSU_SE, "TOKETSU_SE");
    Fill(am.YAKEDO_SE, "YAKEDO_SE");
    Fill(am.ChangeSPReloadSE, "ChangeSPReloadSE");
    Fill(am.ABIUSESE_ALTANATE, "ABIUSESE_ALTANATE");
    Fill(am.ABIUSESE_DECOY, "ABIUSESE_DECOY");
    Fill(am.ABIUSESE_BAILOUT, "ABIUSESE_BAILOUT");
    Fill(am.ALTWAVE_FX_SE, "ALTWAVE_FX_SE");
    Fill(am.ALTSTART_FX_SE, "ALTSTART_FX_SE");
    Fill(am.SOULOVER_SE, "SOULOVER_SE");
    Fill(am.DEBUFF_LOCK_FORCEACTION_PETROFX_SE, "DEBUFF_LOCK_FORCEACTION_PETROFX_SE");
    // Material names follow the same rule as Fill: one set beforehand stays.
    if (am.NORMALMATERIAL.empty()) am.NORMALMATERIAL = "NormalMaterial";
    if (am.SOULDRIVEMATERIAL.empty()) am.SOULDRIVEMATERIAL = "SoulDriveMaterial";
}
