#pragma once
// The chase's combat component, on every battle character. On the driver it holds the three weapons (hand
// gun, psy flame, slash) with their ammunition, cool-downs and reloads; on an enemy it flies the sheet's
// flight script and fires its volleys; on everyone it takes the hits of shots and, on the driver, plays out
// parries. Its bodies: BikeShotManager.cpp (weapons), BikeShotManagerEnemy.cpp (scripts and volleys),
// BikeShotManagerHits.cpp (hits, parries and the cinematic bars).
#include <vector>

#include "battle/records/Enemy.h"
#include "chase/records/EMOBILEABI.h"
#include "chase/records/ESHOTTYPE.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"

class AudioSource;
class BattleManager;
class BikeUIManager;
struct CData;

class BikeShotManager : public Behaviour, public ParticleCollisionReceiver {
public:
    using ESHOTTYPE = ::ESHOTTYPE;
    using EMOBILEABI = ::EMOBILEABI;

    Ref<GameObject> BattleManager, GameManager;  // found by name when the component is made
    Ref<GameObject> HEAD, BODY;                  // not read by the chase

    // The hand gun.
    Ref<GameObject> HandGun;  // its picture on the driver, shown while it is ready
    Template HandGunFX_P{"HandGunFX"}, HandGunSUBFX_P{"HandGunSubFX"};
    bool HandGun_readyflg = false, HandGun_shotflg = false;
    AudioClipPtr HandGunReadySE, HandGunShotSE, HandGunReloadSE;
    bool HandGunReloading = false;
    int HandGunBallet = 0;
    int HandGunBalletMAX = 10;

    // The psy flame.
    Ref<GameObject> PsyFlame;
    Template PsyFlameFX_P{"PsyFlameFX"}, PsyFlameSUBFX_P{"PsyFlameSubFX"};
    bool PsyFlame_readyflg = false, PsyFlame_shotflg = false;
    AudioClipPtr PsyFlameReadySE, PsyFlameShotSE, PsyFlameReloadSE;
    bool PsyFlameReloading = false;
    int PsyFlameBallet = 0;
    int PsyFlameBalletMAX = 6;

    // The slash (no ammunition).
    Ref<GameObject> SLash;
    Template SlashFX_P{"SlashFX"}, SlashSUBFX_P{"SlashSubFX"};
    bool Slash_readyflg = false, Slash_shotflg = false;
    AudioClipPtr SlashReadySE, SlashShotSE, SlashReloadSE;
    bool SlashReloading = false;
    int SlashBallet = 0;
    int SlashBalletMAX = 10;

    Ref<GameObject> UI;  // the bike panel, set by the panel at its set-up

    // Hits, enemy shots and parries.
    AudioClipPtr HitHandGunSE, HitPsyFlameSE, HitSlashSE;
    Template HitHandGunFXprefab{"HitHandGunFX"}, HitCounterFXprefab{"HitCounterFX"},
        HitPsyFlameFXprefab{"HitPsyFlameFX"}, HitSlashFXprefab{"HitSlashFX"};
    Template ESHOT_BEAMFX_P{"EShotBeamFX"}, ESHOT_FLAMEFX_P{"EShotFlameFX"}, ESHOT_VOLAN_P{"EShotVolcanFX"};
    AudioClipPtr ESHOT_VOLAN_SE, ESHOT_VOLAN_ALERTSE;
    Template Hit_BEAMFX_Pprefab{"HitBeamFX"};
    AudioClipPtr Hit_BEAMFSE;
    Template HIT_DF_Pprefab{"HitDeflectFX"}, HIT_DFCOUNTER_Pprefab{"HitDeflectCounterFX"},
        HIT_DFREVERSE_Pprefab{"HitDeflectReverseFX"};
    AudioClipPtr HIT_DFCOUNTER_SE, HIT_DFREVERSE_SE;
    bool DEFLECT = false;      // a parry window is open
    bool COUNTERSHOT = false;  // the counter shot has been named
    EMOBILEABI DefelectType = EMOBILEABI::DEFLECT;
    Ref<GameObject> DeflectOtherObj;  // the parried enemy shot
    bool HitWaitFLG = false;          // hits are ignored

    // The bike's lamps: accelerating, braking, rising, sinking.
    Ref<GameObject> Talelamp, TalelampBack, Talellampover, Talelampdown;
    RoutineHandle CoEB;  // the enemy's flight script once started

    void Awake() override;

    // ---- the driver's weapons ----
    void WeaponReady(bool flg, ESHOTTYPE type);
    void WeaponShot(ESHOTTYPE type, bool deflect, bool countershot);
    Routine CoShotWait(ESHOTTYPE type);
    Routine CoReloading(bool ReOn, ESHOTTYPE type);
    Routine CoUnColider(Ref<GameObject> FX, float waitA, float waitB);
    // The psy-flame sound and muzzle effect of a card battle's psychic card.
    void PlayPsy();

    // ---- an enemy's flight script and volleys ----
    void StartCoEB();
    void StopCoEB();
    Routine CoEnemyBehavior();
    Routine CoEnemeyShot(std::vector<Enemy::EnemyShot> es);
    float CalcWait(const std::vector<Enemy::EnemyShot>& es) const;
    Routine PlayAlertAndFire(AudioClipPtr alert, AudioClipPtr fire, float wait);

    // ---- hits and parries ----
    void OnParticleCollision(Ref<GameObject> other) override;
    Routine HitWait();
    void ShowMobileAbi(EMOBILEABI type);
    void ReMoveDeflectOBJ();
    Routine MobileFade(float wait, bool Cut);

private:
    Ref<::BattleManager> Director() const;
    Ref<BikeUIManager> Panel() const;
    std::shared_ptr<CData> Record() const;
    void PlayClip(const AudioClipPtr& clip, float factor);
    // An effect made under the director at a local position and played; empty when the template is missing.
    Ref<GameObject> PlayAt(const Template& fx, Vector3 local);
    void FireBullet(const Enemy::EnemyShot& s, int j);
    // The hit effect at a character, then left on the scene canvas.
    void HitEffectAt(const Template& fx);
    void StopChaseOnDriverFall();
    bool coEBStarted_ = false;
};

// The cinematic bars leave over wait / 2 s (both MobileFade routines end with it).
void ChaseBarsOut(BattleManager& bm, float wait);

// The driver's hand gun and psy flame (hidden until chosen) and the four tail lamps, made on the driver's figure
// where it lacks them.
void MakeRiderParts(BikeShotManager& bike);

// The hit effects, muzzle flashes and shot objects the chase makes, registered by name once.
void RegisterChaseTemplates();
