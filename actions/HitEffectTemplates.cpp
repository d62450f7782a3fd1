#include "actions/HitEffectTemplates.h"

#include "actions/ActionManager.h"
#include "actions/HitPresentation.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "items/DropItemManager.h"

namespace {

// A burst that plays only when asked and removes itself when its particles are gone.
Ref<GameObject> Burst(const char* name, int count, float size, float speed, Color colour) {
    ObjectBuilder b(name);
    auto ps = b.Add<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = 0.35f;
    ps->main.startSize = size;
    ps->main.startSpeed = speed;
    ps->main.startColor = colour;
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, count}};
    ps->shape.angle = 180;
    ps->renderer.sortingOrder = 30;
    return b.object();
}

void Once() {
    if (Template(HitPresentation::kHitFX).registered()) return;
    Templates::Register(HitPresentation::kHitFX, [] { return Burst("HitFX", 16, 18, 260, {1, 0.85f, 0.4f, 1}); });
    Templates::Register("DustFX_S", [] { return Burst("DustFX_S", 6, 10, 60, {0.85f, 0.8f, 0.7f, 0.8f}); });
    Templates::Register("DustFX_M", [] { return Burst("DustFX_M", 9, 14, 90, {0.85f, 0.8f, 0.7f, 0.8f}); });
    Templates::Register("DustFX_L", [] { return Burst("DustFX_L", 12, 18, 120, {0.85f, 0.8f, 0.7f, 0.8f}); });
    Templates::Register("CrackFX_S", [] { return Burst("CrackFX_S", 8, 8, 40, {0.3f, 0.25f, 0.2f, 1}); });
    Templates::Register("CrackFX_M", [] { return Burst("CrackFX_M", 14, 10, 60, {0.3f, 0.25f, 0.2f, 1}); });
    Templates::Register("EnemyDeathFX", [] { return Burst("EnemyDeathFX", 24, 16, 200, {0.9f, 0.9f, 1, 1}); });
    Templates::Register("QuickSlashFX", [] { return Burst("QuickSlashFX", 10, 24, 320, {0.8f, 0.95f, 1, 1}); });
    Templates::Register("DropIcon", [] { return MakeDropItem(nullptr, {}); });
}

void Fill(Template& field, const char* name) {
    if (field.empty()) field = Template(name);
}

void Fill(AudioClipPtr& clip, const char* name) {
    if (!clip) clip = AudioClip::Load(name);
}

}  // namespace

void WireHitPresentation(ActionManager& am) {
    Once();
    Fill(am.DASH_S_FX_Prefab, "DustFX_S");
    Fill(am.DASH_S_FX_Prefab_R, "DustFX_S");
    Fill(am.DASH_M_FX_Prefab, "DustFX_M");
    Fill(am.DASH_M_FX_Prefab_R, "DustFX_M");
    Fill(am.DASH_M2_FX_Prefab, "DustFX_M");
    Fill(am.DASH_M2_FX_Prefab_R, "DustFX_M");
    Fill(am.DASH_L_FX_Prefab, "DustFX_L");
    Fill(am.DASH_L_FX_Prefab_R, "DustFX_L");
    Fill(am.CRACK_FX_S_Prefab, "CrackFX_S");
    Fill(am.CRACK_FX_M_Prefab, "CrackFX_M");
    Fill(am.ENEMYDEATHEFFECT, "EnemyDeathFX");
    Fill(am.QUICKSLASH_prefab, "QuickSlashFX");
    Fill(am.DROP_ItemPrefab, "DropIcon");
    Fill(am.DROP_SoulFragmentPrefab, "DropIcon");
    Fill(am.DROP_YenPrefab, "DropIcon");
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
    Fill(am.sdclip, "SoulDamageSE");
    Fill(am.InSoulSE, "InSoulSE");
    Fill(am.DropSE_SF, "DropSE_SF");
}
