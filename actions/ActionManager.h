#pragma once
// The battle component of every actor, party member or enemy, beside its battle state Status: the turn's
// action queue, the working copy of the card being played, targeting and movement, hit counters, the
// once-per-turn action-point bonus flags, the readiness countdown, the DRIVER LINK state, and the effect
// templates, clips and widgets the actor uses. Other parts of the battle read and set its fields directly.
// Only creation, AwakeCut and ResetAddFLG act yet; the rest log that they are not built.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actions/records/EDAMGETYPE.h"
#include "actions/records/EDASHTYPE.h"
#include "battle/records/CharaData.h"
#include "cards/records/ECRACKTYPE.h"
#include "cards/records/EFXPOS.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/KIND.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "items/records/VALUTYPE.h"

namespace ITEM {
struct ItemData;
}

class AudioSource;
class BattleManager;
class Slider;
class Status;
class Text;
class Transform;
struct SoulPanelObject;

class ActionManager : public Behaviour, public AnimationEventReceiver {
public:
    using EDAMGETYPE = ::EDAMGETYPE;
    using EDASHTYPE = ::EDASHTYPE;

    // The stand-by time of an actor that does not stand by; sorts after every real one.
    static DateTime StandBySentinel() { return DateTime(2998, 12, 31); }

    // ---- links, effect templates and clips (1-39) ----
    Ref<GameObject> GameManager;
    Template SoulReversePrefab, WEAK_EFFECT, REGIST_EFFECT, INVAILD_EFFECT, SOULFUL_EFFECT;
    Ref<GameObject> sref;
    Vector3 battlePOS, targetPOS;
    Ref<Transform> rect;
    std::vector<Ref<GameObject>> SP;  // the turn's queue: selected cards, the END card, the rest
    int ActionI = 0;
    int ActionControllCount = 0;
    std::vector<bool> ActionControllFlg = std::vector<bool>(7, false);  // grows when a queue needs more events
    int PartySEQ = 0;
    Ref<AudioSource> audioSource;
    AudioClipPtr actclip, DeathSE, InSoulSE, WeakSE, RegistSE, InvaildSE, soulfulSE, ChangeSPReloadSE, DropSE_Item,
        DropSE_Yen, DropSE_SF, BREAKSE, STEPSE, ALTSTEPSE, HIGHSPEED, DodgeSE, GurdSE, ParrySE, LandingSE, JunpingSE,
        DownSE, SlipSE, sdclip;

    // ---- the card being played (40-115) ----
    ESPID e = ESPID::PUNCH;
    Ref<GameObject> effect, effect_re, wei, C;
    std::vector<AudioClipPtr> effect_subs_se;
    std::vector<Template> effect_subs_fx;
    std::vector<EFXPOS> effect_subs_pos;
    std::vector<float> effect_subs_selftotargetwait;
    int fxI = 0;
    int EffectCount = 0;
    EFXPOS eFXPOS = EFXPOS::SELF;
    Ref<GameObject> SPact;
    std::string Name, Name_E;
    int Lv = 0;
    int Value = 0;
    std::string Act;
    bool Range = false, Out = false;
    Template ENEMYDEATHEFFECT;
    int DamageCount = 0;
    bool on_damage = false;
    EDAMGETYPE on_damage_type = EDAMGETYPE::NOMAL;
    bool blnCancelEnd = false;
    Vector3 NextTargetPOS;
    float NextTargetWidth = 0, NextTargetHight = 0;
    bool GoDashFlg = false, PartyAttackFlg = false;
    bool PrevFLG = false;
    int PrevSEQ = 0;
    bool FxFLG = false;
    int FxSEQ = 0;
    EFXPOS FxPOS = EFXPOS::SELF;
    bool ActionFlg = false, ActionFlg_DODGE = false;
    float cY = 0;
    bool TargetChange = false;
    int ATK_BUFF = 0, DEF_BUFF = 0, PSY_BUFF = 0, TEC_BUFF = 0;
    bool SoulfulFLG = false;
    Ref<GameObject> ItemManager, CharaManager;
    int hit = 0;
    int totaldmg = 0;
    Template FukidashiPrefab;
    Ref<GameObject> Fukidashi, Sh;
    float msgwait = 0;
    bool blnSc = false, blnMsgloop = false, blnMsgloopOne = false;
    int Totalhit = 0;
    int coshit = 0;
    float ExORMag = 1;
    bool blnHitStopFlg = false, blnJumpflg = false;
    float JumpY = 0, JumpDuration = 1;
    bool blnRotateflg = false;
    float RotateZ = 0, RotateDuration = 1;
    bool blnShakeflg = false;
    float ShakeStrentgh = 0;
    int ShakeVibration = 0;
    float ShakeDuration = 0;
    ::KIND KIND = ::KIND::DMG;
    ESPSTATUS SPSTATUS = ESPSTATUS::ATK;
    CharaData::EELEMNT ELEMENT = CharaData::EELEMNT::NO;
    CharaData::ESTATE STATE = CharaData::ESTATE::CLEAR;
    CharaData::ECRUSH CRUSH = CharaData::ECRUSH::NO;
    ECRACKTYPE CRACK = ECRACKTYPE::NO;
    EDAMGETYPE DAMAGETYPE = EDAMGETYPE::NOMAL;

    // ---- drops, reload and ability effects (116-142) ----
    Template DROP_SoulFragmentPrefab, DROP_ItemPrefab, DROP_YenPrefab;
    Ref<GameObject> Drop_Yen, Drop_SF, Drop_Item;
    Template RELOADDAMAGE_Prefab;
    Ref<GameObject> RELOAD, Camera;
    Template BREAKFXPrefab;
    Ref<GameObject> BREAKFX;
    Template ITEMUSEFXPrefab;
    Ref<GameObject> ITEMUSEFX;
    Template ABIUSEFXPrefab, SOULDEIVEUSEFXPrefab;
    Ref<GameObject> ABIUSEFX;
    Template ABIREADYFXPrefab;
    Ref<GameObject> ABIREADYFX;
    Template GURDFXprefab;
    Ref<GameObject> GURDFX, selftotargetOBJ;
    AudioClipPtr ITEMSUESE, ABIUSESE, SOULDRIVE_SE, SOULDRIVE_SE_START, SOULDRIVE_SE_END, SOULDRIVE_SE_HART;

    // ---- bonus flags, soul drive and links (143-178) ----
    bool DEATHFLG = false;
    int CHARGELV = 0;
    bool Add_WeakFlg = false, Add_HealFlg = false, Add_DodgeFlg = false, Add_GurdFlg = false, Add_BuffFlg = false,
         Add_DebuffFlg = false, Add_FinishFlg = false, Add_BurstFlg = false, Add_CriticalFlg = false;
    bool CutSceneFLG = false;  // a cut-scene figure: action events are ignored
    std::string NORMALMATERIAL, SOULDRIVEMATERIAL;
    bool SDFLG = false;
    Template BOSSEFFECT;
    Ref<GameObject> SOULLIMITOVER;
    AudioClipPtr SOULOVER_SE;
    std::shared_ptr<const SoulPanelObject> SPOBJ;
    Ref<::BattleManager> BattleManager;
    Template HitHandGunFXprefab, HitPsyFlameFXprefab, HitSlashFXprefab, TARGET_LINEPrefab, TARGET_STANDBYPrefab;
    bool LINK = false;
    int LINKID = 0;
    bool LINKD = false, LINKMOVED = false;
    AudioClipPtr LINKSE;
    Template LINK_LINE_FXPrefab, LINK_LINE_FX_SUBPrefab, LINKSTARTPrefab;
    bool STAYRETURN = false, NEXTENEMY = false, WEAKBOUNUSFLG = false;

    // ---- readiness, dust and cancel state (179-197) ----
    DateTime StandByTime;
    float COUNTDOWNMAX = 0;
    Template DASH_S_FX_Prefab, DASH_S_FX_Prefab_R, DASH_M_FX_Prefab, DASH_M_FX_Prefab_R, DASH_M2_FX_Prefab,
        DASH_M2_FX_Prefab_R, DASH_L_FX_Prefab, DASH_L_FX_Prefab_R, CRACK_FX_S_Prefab, CRACK_FX_M_Prefab;
    bool blnOnDamageCancel = false;
    bool blnCancel = false;
    bool BACK_FLG = true;  // stands at home
    Ref<Text> DEBUG_COUNTDOWN_TEXT, DEBUG_STANDBY_TEXT;
    bool ARTSMASETER = false, ANTI_ALT = false;

    // ---- modifiers panel, alternate form and status effects (198-235) ----
    Ref<GameObject> UiBUFFDEBUFFPANEL, UiBUFFDEBUFFPANEL_TEXT;
    Template EnemyUnionPrefab, CriticalFX;
    AudioClipPtr CriSE;
    bool ALT_FLG = false, ALT_RETUIRNFLG = false;
    Template ABIUSE_ALTANATEFXprefab;
    AudioClipPtr ABIUSESE_ALTANATE;
    Template ALT_FX;
    Ref<GameObject> ALTSTART_FX;
    AudioClipPtr ALTSTART_FX_SE;
    Template BOSS_FX, ABIUSE_DECOYFXprefab;
    AudioClipPtr ABIUSESE_DECOY;
    Template ABIUSE_BAILOUTFXprefab;
    AudioClipPtr ABIUSESE_BAILOUT;
    Template ALTWAVE_FX;
    AudioClipPtr ALTWAVE_FX_SE;
    float EquipDriverSyncrate = 0;
    Template QUICKSLASH_prefab, STATUSUP_prefab, STATUSDOWN_prefab, KANDEN_prefab, YAKEDO_prefab, POISON_prefab,
        TOKETSU_prefab;
    AudioClipPtr STATUSDOWN_SE, KANDEN_SE, POISON_SE, TOKETSU_SE, YAKEDO_SE;
    Ref<GameObject> BFX;
    AudioClipPtr DEBUFF_LOCK_FORCEACTION_PETROFX_SE;
    Template DEBUFF_LOCK_FORCEACTION_PETROFX;
    int BKTURN = 0;

    // ---- the countdown and stand-by (234-247) ----
    Ref<GameObject> UiReady;
    Ref<Slider> UiAutoActionSlider;
    bool StandByFLG = false;
    RoutineHandle CoAutoActionCD;
    Template STANDBY_FX, STANDBYENEMY_FX;
    AudioClipPtr STANDBY_SE;
    Template STANDBY_READYFX, ENEMYSTANDBY_READYFX;
    AudioClipPtr STANDBY_READYSE, ENEMYSTANDBY_READYSE;
    bool CountDownFLG = false;
    Ref<GameObject> TargetOBJ;
    bool ForceCountDownFLG = false;

    // Takes the actor's audio source, finds the long-lived objects and the camera, hides the countdown gauge
    // and the ready mark.
    void Awake() override;

    // Copies the director's CutSceneFLG (the director found by name).
    void AwakeCut();
    // Clears the nine once-per-turn bonus flags.
    void ResetAddFLG();

    // A floating word over the actor (the first hand's environment cards) and a damage popup (the reload's
    // HP price).
    void PopOther(std::string text, int partyflg, int seq, int kind, float wait, float offset, float scale, float width,
                  float speed);
    void PopDamge(std::string text, CharaData::EELEMNT element, ::KIND kind, ESPSTATUS status, float wait,
                  float shakewait);
    // The SP reload sound after a random 0 to 0.2 s.
    Routine SEPlayChangeSPReload();

    // The animation-event handlers of the actor's clips, registered once at creation, one set per concern.
    void RegisterRunnerEvents();
    void RegisterHitEvents();
    void RegisterAbilityEvents();

    // ---- operations of the issues still to come ----
    // Action runner
    void Go();
    void GoE();
    void Event_Action();
    void Event_Action_Hub();
    void ActionSEQ();
    void WaitAction();
    void Landing();
    void WaitEnemyBack();
    void Return();
    void WaitBack();
    void WaitBackEnemy();
    void Back();
    void EnemyBack();
    void TurnEndAligment();
    void CoEnemyChain();
    void CheckEnemyChainSEQ();
    void GetTargetYAdjust();

    // ---- readiness countdown, action points and soul points (actions/ActionManagerCountdown.cpp) ----
    // A card of the member selected (SW) or given back; in the countdown modes starts or cancels its countdown.
    void ChangeSELECT(bool SW, bool turn);
    void CountDownAction(bool union_, bool accelcount);
    void CountDownActionEnemy();
    void ForceCountDown(float wait, bool finish);
    void ForceCountDownEnemy(float wait, bool finish);
    void CancelCountDownEnemy();
    void CoAutoActionCancel(bool union_);
    void StandbyNormal();
    void ResetSELECT();
    void ChangeSP(int sp);
    void ChangeSP_Reload();
    void ChangeSPUseSB(bool SW, int sp);
    Routine SEPlaySoulful();
    void ChangeABIandSOTRAGE(bool flg);
    void ChangeABIandSOTRAGE_ALT(bool flg);
    void PlayRELOAD();
    void DebugUpdateCountDown() {}
    void DebugUpdateStandby(bool) {}
    // One gauge step every `step` seconds (party), or every 0.1 s (enemy); forced: `add` steps per `wait`.
    Routine CoCountDown(bool enemy, float step);
    Routine CoForceCountDown(bool enemy, float wait, bool finish);

    // Runner movement and presentation
    void GoDash();
    void CoSteps();
    void DashCity();
    void CoWaitFade();
    void Fade();
    void WaitForIt();
    void PlayTargetLineFX();
    void PlayLinkLineFX();
    void ClearLine();
    void TalkStart();
    void Event_STARTTALK();
    void Event_STARTTALK_SUPPORT();
    void Event_FINISHTALK();
    void Event_ReturnLive();
    void Event_TimeSlow();
    void Event_TimeSlow_ALT();
    void Event_TimeNormal();
    void Event_UnionFade();
    void Event_Pick();
    void Event_Pick_Back();

    // Damage formula
    void CalcDamage();
    void Gurd();
    void Dodge();
    void LinkDodge();
    void PlayGurd();
    void Event_GURD();

    // Buffs, debuffs and bad statuses. The list rules are BuffDebuffList's; these apply them to the actors.
    // Adds one record to `character`'s Status; the marker types raise this component's flags.
    void SetBuffDebuff(CharaData::EBUFFCATEGORY category, Ref<GameObject> character, ITEM::VALUTYPE type, int turns,
                       float rate);
    // The net modifier of one stat of `status`, in stat points.
    static int CalcBuffDebuff(const Status& status, ITEM::VALUTYPE type);
    // Round end: this actor's records lose a round (a fallen actor's are kept as they are).
    void ProgressBuffDebuff();
    // A cure: this actor's debuffs end. Death: everything but the anti-alternate markers, and the art master.
    void ClearDebuff();
    void ClearDBDeath();
    // The weakness factor rules, on the target's lists.
    static float CrushMath(std::span<const CharaData::WeakCrush> list, CharaData::ECRUSH crush, float factor);
    static float ElmentMath(std::span<const CharaData::WeakElement> list, CharaData::EELEMNT element, float factor);
    void SetDEBUFF();
    void AddDEBUFF();
    void AddDebuffBonus();
    void SetBadStatus();
    void ShowBUFFDEBUFF();
    void SetBD();
    void CloseBUFFDEBUFF();

    // Animation-event effects and sounds
    void Event_DashFX();
    void Event_CrackFX();
    void Event_LandingAndSE();
    void Event_Dodge_Landing_SE();
    void Event_JumpingAndSE();
    void Event_Jumping_SE();
    void Event_Landing();
    void Event_LandingM();
    void Event_LandingM2();
    void Event_LandingL();
    void Event_SEPlaySTEP();
    void Event_STARTTRAIL();
    void Event_STOPTRAIL();
    void Event_SEPlayDASH();
    void TargetFX();
    void Event_Down_SE();
    void Event_Down_SLIP_SE();
    void Event_Parry_SE();
    void PlaySoulDamage();
    void PlayDeathSE();
    void PlayInSoul();
    void PlayInSoulC();
    void PlayWeakSE();
    void PlayRegistSE();
    void PlayInvaildSE();

    // Hit frames, damage popups and hit reactions
    void Event_Effect();
    void Event_Effect_Enemy();
    void Event_Effect_Sub();
    void ChangeEX();
    void CoEffectFinishWait();
    void PlayRangeFX();
    void PlayActionSE();
    void PopSOUL();
    void OnDamageEffect();
    void HitStop();
    void CoHitStop();
    void SetOnDamageCancel();
    void ShakeCamera();
    void CancelShakeCamera();

    // Death, drops and the enemy defeat log
    void DoDeath();
    void DeathFade();
    void Drop();
    void DropSound();
    void PlayDrop();

    // Soul vessel damage and heal
    void CalcSoulDamage();
    void SoulDMG();
    void SoulHeal();
    void SoulAdjust();

    // ---- abilities, items and the alternate form in battle (actions/ActionManagerAbilities.cpp) ----
    // The item's banner (none for a soul driver) and then the ability after `wait` s.
    void UseAbiRAP(ITEM::ItemData item, float wait);
    Routine UseAbi(ITEM::ItemData item, float wait);
    // The item's banner and its use effect and sound after `wait` s (the storage applies the item itself).
    void UseItemRAP(ITEM::ItemData item, float wait);
    Routine UseItem(float wait);
    // Bail-out's second half: the fallen members revive 0.3 s apart, then the user falls.
    Routine Bailout();
    // Leaves the alternate form.
    Routine ReturnAltanate();
    // The ability-ready glow while the member's storage is open.
    void ReadyAbiRAP();
    Routine ReadyAbi();
    void StopAbi();
    static Color GetAbiColor(const ITEM::ItemData& item);
    // A boss's aura, made while its wave is built.
    void PlayBOSSFX();
    void SetBossFX() {}
    void SetSDMaterial(bool on);
    void PlaySOULDRIVE_END_SE();
    void PlayALTSTART();
    void PlayALTWAVE();
    Ref<GameObject> ALT_AURA;  // the shown alternate-form aura made from ALT_FX

private:
    void NotBuiltYet(const char* operation) const;
};
