// The driver's weapons: readying, firing, the cool-down after each shot and the reloads.
#include "chase/BikeShotManager.h"

#include <vector>

#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "chase/BikeUIManager.h"
#include "chase/ChaseRoad.h"
#include "chase/ShotDestruct.h"
#include "chase/rules/WeaponCooldown.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/fx/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "shell/GameManager.h"

using ESHOT = ESHOTTYPE;

// Looks up the two managers by name, fills both magazines, then loads clips. The loop works on
// pointers to the clip fields and skips any that is already set, so a clip assigned before this
// call is kept.
void BikeShotManager::Awake() {
    BattleManager = GameObject::Find(BattleManager::kObjectName);
    GameManager = GameObject::Find(GameManager::kObjectName);
    HandGunBallet = HandGunBalletMAX;
    PsyFlameBallet = PsyFlameBalletMAX;
    // Until their clips exist the sounds are the engine's named tones.
    for (auto [clip, name] : {std::pair{&HandGunReadySE, "SE/chase_gun_ready"},
                              {&HandGunShotSE, "SE/chase_gun_shot"},
                              {&HandGunReloadSE, "SE/chase_gun_reload"},
                              {&PsyFlameReadySE, "SE/chase_psy_ready"},
                              {&PsyFlameShotSE, "SE/chase_psy_shot"},
                              {&PsyFlameReloadSE, "SE/chase_psy_reload"},
                              {&SlashReadySE, "SE/chase_slash_ready"},
                              {&SlashShotSE, "SE/chase_slash"},
                              {&SlashReloadSE, "SE/chase_slash_reload"},
                              {&HitHandGunSE, "SE/chase_hit_gun"},
                              {&HitPsyFlameSE, "SE/chase_hit_psy"},
                              {&HitSlashSE, "SE/chase_hit_slash"},
                              {&ESHOT_VOLAN_SE, "SE/chase_eruption"},
                              {&ESHOT_VOLAN_ALERTSE, "SE/chase_alert"},
                              {&Hit_BEAMFSE, "SE/chase_hit_beam"},
                              {&HIT_DFCOUNTER_SE, "SE/chase_counter"},
                              {&HIT_DFREVERSE_SE, "SE/chase_reverse"}})
        if (!*clip) *clip = AudioClip::Load(name);
}

// The members BattleManager and GameManager hide the classes of the same name in here, so a
// template argument needs the leading :: to reach the class.
Ref<::BattleManager> BikeShotManager::Director() const { return ComponentOf<::BattleManager>(BattleManager); }

Ref<BikeUIManager> BikeShotManager::Panel() const { return ComponentOf<BikeUIManager>(UI); }

// Gives null when the character has no Status, so callers must test the result before reading it.
std::shared_ptr<CData> BikeShotManager::Record() const {
    Ref<Status> s = GetComponent<Status>();
    return s ? s->charaData : nullptr;
}

// Without an AudioSource or a clip nothing is played. With a game manager the factor goes through
// GetVolume; without one it is used as the volume directly.
void BikeShotManager::PlayClip(const AudioClipPtr& clip, float factor) {
    Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source || !clip) return;
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    source->PlayOneShot(clip, gm ? gm->GetVolume(factor) : factor);
}

// The position is set after parenting, so it is measured in the director's frame. Callers
// therefore pass offsets from a character's localPosition, not road positions.
Ref<GameObject> BikeShotManager::PlayAt(const Template& fx, Vector3 local) {
    Ref<GameObject> o = Instantiate(fx, BattleManager ? BattleManager->transform() : nullptr);
    if (!o) return o;
    o->transform()->localPosition = local;
    if (auto ps = o->GetComponent<ParticleSystem>()) ps->Play();
    return o;
}

// Sets the ready flag that WeaponShot tests for the gun and the flame, and shows or hides their
// pictures to match. The flame sounds only when raised, the other two on either change. Types that
// are not driver weapons are ignored.
void BikeShotManager::WeaponReady(bool flg, ESHOTTYPE type) {
    switch (type) {
        case ESHOT::SLASH:
            Slash_readyflg = flg;
            PlayClip(SlashReadySE, 1);
            break;
        case ESHOT::PSYKICK_FLAME:
            PsyFlame_readyflg = flg;
            if (PsyFlame) PsyFlame->SetActive(flg);
            if (flg) PlayClip(PsyFlameReadySE, 1);
            break;
        case ESHOT::HANDGUN:
            HandGun_readyflg = flg;
            if (HandGun) HandGun->SetActive(flg);
            PlayClip(HandGunReadySE, 1);
            break;
        default:
            break;
    }
}

// Each branch has the same order: leave if the weapon is blocked, set the shot flag, play sound
// and muzzle effect, launch the shot, then start CoShotWait, which clears the flag. Muzzle effects
// use the local position under the director, while gun and flame shots are placed from the road
// position through ChaseRoad.
void BikeShotManager::WeaponShot(ESHOTTYPE type, bool deflect, bool countershot) {
    Transform* self = transform();
    const Vector3 local = self->localPosition;
    const Vector3 world = ChaseRoad::PositionOf(self);  // the road, where the driver steers
    Ref<BikeUIManager> panel = Panel();
    Transform* director = BattleManager ? BattleManager->transform() : nullptr;
    if (type == ESHOT::HANDGUN) {
        // Blocked during the cool-down, while the gun is not chosen, and for the whole reload, so
        // a half-filled magazine cannot be fired.
        if (HandGun_shotflg || !HandGun_readyflg || HandGunReloading) return;
        HandGun_shotflg = true;
        if (HandGun) Tween::LocalRotate(HandGun->transform(), {0, 0, -10}, 0.01f).SetEase(Ease::OutCirc);
        PlayClip(HandGunShotSE, 0.4f);
        // The round is spent before the shot object is made, so it counts even if the template
        // yields nothing.
        HandGunBallet -= 1;
        PlayAt(HandGunSUBFX_P, {local.x - 100, local.y, 0});
        if (Ref<GameObject> shot = Instantiate(HandGunFX_P)) {
            if (auto sd = shot->GetComponent<ShotDestruct>()) {
                sd->Counter = deflect;
                sd->CounterSHOT = countershot;
                sd->C = gameObject();
                // Parent first, then position: the tween below moves in the parent's local space,
                // so its start must already be expressed there.
                shot->transform()->SetParent(director, false);
                ChaseRoad::SetPosition(shot->transform(), {world.x - 100, world.y, 0});
                if (auto ps = shot->GetComponent<ParticleSystem>()) ps->Play();
                // With the driver at road x 300 the shot starts at 200 and ends at -700, covering
                // 900 units in 0.45 s.
                sd->tweener =
                    Tween::LocalMove(shot->transform(), ChaseRoad::InFrame({world.x - 1000, world.y, 0}), 0.45f);
            }
        }
        if (panel) BikeUIManager::SetText(panel->Abullettext, std::to_string(HandGunBallet));
        // The last round takes the count from 1 to 0, which switches the gun off on the panel and
        // starts the refill.
        if (HandGunBallet <= 0) {
            if (panel) panel->SwitchWeapon(false, ESHOT::HANDGUN, panel->BUTTON_A, panel->BUTTON_A_FX, false);
            StartCoroutine(CoReloading(true, ESHOT::HANDGUN));
        }
        // Needed after the last round too: CoReloading clears only the reloading flag, so without
        // this the gun would stay blocked by HandGun_shotflg once refilled.
        StartCoroutine(CoShotWait(ESHOT::HANDGUN));
    } else if (type == ESHOT::PSYKICK_FLAME) {
        if (PsyFlame_shotflg || !PsyFlame_readyflg || PsyFlameReloading) return;
        PsyFlame_shotflg = true;
        PlayClip(PsyFlameShotSE, 0.4f);
        PsyFlameBallet -= 1;
        PlayAt(PsyFlameSUBFX_P, {local.x - 70, local.y, 0});
        if (Ref<GameObject> shot = Instantiate(PsyFlameFX_P)) {
            if (auto sd = shot->GetComponent<ShotDestruct>()) {
                sd->C = gameObject();
                shot->transform()->SetParent(director, false);
                ChaseRoad::SetPosition(shot->transform(), {world.x - 70, world.y, 0});
                if (auto ps = shot->GetComponent<ParticleSystem>()) ps->Play();
                // The random offset bends only the middle point. At road y 50 with d = 40 the
                // flame passes through y 90, then returns to 50 at the far end, so it still
                // finishes on the driver's line.
                const float d = static_cast<float>(Random::Range(-80, 80));
                const std::vector<Vector3> path{ChaseRoad::InFrame({world.x - 100, world.y, 0}),
                                                ChaseRoad::InFrame({world.x - 200, world.y + d, 0}),
                                                ChaseRoad::InFrame({world.x - 1000, world.y, 0})};
                // Two seconds with InExpo easing: the flame hangs near the driver at first and
                // covers most of the path late.
                sd->tweener =
                    Tween::LocalPath(shot->transform(), path, 2, PathType::CatmullRom, 10).SetEase(Ease::InExpo);
            }
        }
        if (panel) BikeUIManager::SetText(panel->Cbullettext, std::to_string(PsyFlameBallet));
        if (PsyFlameBallet <= 0) {
            if (panel) panel->SwitchWeapon(false, ESHOT::PSYKICK_FLAME, panel->BUTTON_C, panel->BUTTON_C_FX, false);
            StartCoroutine(CoReloading(true, ESHOT::PSYKICK_FLAME));
        }
        StartCoroutine(CoShotWait(ESHOT::PSYKICK_FLAME));
    } else if (type == ESHOT::SLASH) {
        // The slash has no ammunition or reload, so the cool-down flag is the one gate here.
        if (Slash_shotflg) return;
        Slash_shotflg = true;
        PlayClip(SlashShotSE, 0.4f);
        // Moved from the director to the driver with its world placement kept, so the effect
        // follows the bike while the slash object below stays under the director.
        if (Ref<GameObject> fx = PlayAt(SlashSUBFX_P, {local.x - 75, local.y, 0}))
            fx->transform()->SetParent(self, true);
        if (Ref<GameObject> slash = Instantiate(SlashFX_P, director)) {
            if (auto sd = slash->GetComponent<ShotDestruct>()) sd->C = gameObject();
            // The routine waits before it touches the collider, so the position set on the next
            // line is in place by the time the collider is switched on.
            StartCoroutine(CoUnColider(slash, 0.02f, 0.1f));
            slash->transform()->localPosition = {local.x - 75, local.y, 0};
            if (auto ps = slash->GetComponent<ParticleSystem>()) ps->Play();
        }
        StartCoroutine(CoShotWait(ESHOT::SLASH));
    }
}

// Waits out the two parts of the cool-down. The gun, tilted by -10 degrees in WeaponShot, swings
// back after the first part, but firing is allowed again only after the second. A type whose total
// is zero or less returns before any flag is touched.
Routine BikeShotManager::CoShotWait(ESHOTTYPE type) {
    const WeaponCooldown cd = CooldownOf(type);
    if (cd.total() <= 0) co_return;
    co_await Wait(cd.first);
    if (type == ESHOT::HANDGUN && HandGun)
        Tween::LocalRotate(HandGun->transform(), {0, 0, 0}, 0.01f).SetEase(Ease::OutCirc);
    co_await Wait(cd.rest);
    if (type == ESHOT::HANDGUN) HandGun_shotflg = false;
    if (type == ESHOT::SLASH) Slash_shotflg = false;
    if (type == ESHOT::PSYKICK_FLAME) PsyFlame_shotflg = false;
}

Routine BikeShotManager::CoReloading(bool ReOn, ESHOTTYPE type) {
    const bool gun = type == ESHOT::HANDGUN;
    if (!gun && type != ESHOT::PSYKICK_FLAME) co_return;
    // Both references bind to members, so every step of the count is at once visible to
    // WeaponShot. The maximum is copied and stays fixed for this reload.
    bool& reloading = gun ? HandGunReloading : PsyFlameReloading;
    int& count = gun ? HandGunBallet : PsyFlameBallet;
    const int max = gun ? HandGunBalletMAX : PsyFlameBalletMAX;
    reloading = true;
    // The panel is looked up at each use instead of being held across the waits; with no panel the
    // result is an empty Ref.
    auto barOf = [this, gun] {
        Ref<BikeUIManager> p = Panel();
        return p ? (gun ? p->Areloadingbar : p->Creloadingbar) : Ref<GameObject>();
    };
    auto textOf = [this, gun] {
        Ref<BikeUIManager> p = Panel();
        return p ? (gun ? p->Abullettext : p->Cbullettext) : Ref<GameObject>();
    };
    BikeUIManager::ShowBar(barOf(), true, static_cast<float>(max), static_cast<float>(count));
    while (count < max) {
        count += 1;
        BikeUIManager::ShowBar(barOf(), true, static_cast<float>(max), static_cast<float>(count));
        BikeUIManager::SetText(textOf(), std::to_string(count));
        if (gun) PlayClip(HandGunReadySE, 0.3f);
        co_await Wait(0.3f);
    }
    BikeUIManager::ShowBar(barOf(), false);
    // Cleared before the weapon is switched back on, since WeaponShot refuses it while this is
    // set.
    reloading = false;
    // The refilled weapon is chosen again only if neither of the others is ready. If the driver
    // took up the slash during a gun reload, the gun fills up and the slash stays in hand.
    const bool othersReady = gun ? (PsyFlame_readyflg || Slash_readyflg) : (HandGun_readyflg || Slash_readyflg);
    if (ReOn && !othersReady)
        if (Ref<BikeUIManager> p = Panel()) {
            if (gun)
                p->SwitchWeapon(true, ESHOT::HANDGUN, p->BUTTON_A, p->BUTTON_A_FX, false);
            else
                p->SwitchWeapon(true, ESHOT::PSYKICK_FLAME, p->BUTTON_C, p->BUTTON_C_FX, false);
        }
}

// Opens a hit window: with 0.02 and 0.1 the collider is on from 0.02 s to 0.12 s after the start.
// FX is tested again after each wait because the object may be gone by then.
Routine BikeShotManager::CoUnColider(Ref<GameObject> FX, float waitA, float waitB) {
    co_await Wait(waitA);
    if (FX)
        if (auto c = FX->GetComponent<CircleCollider2D>()) c->SetEnabled(true);
    co_await Wait(waitB);
    if (FX)
        if (auto c = FX->GetComponent<CircleCollider2D>()) c->SetEnabled(false);
}

// Only sound and effect: no round is spent and no flag changes. The offset is to the right,
// whereas the driver's own shots leave to the left.
void BikeShotManager::PlayPsy() {
    PlayClip(PsyFlameShotSE, 1);
    const Vector3 p = transform()->localPosition;
    PlayAt(PsyFlameSUBFX_P, {p.x + 50, p.y + 20, 0});
}
