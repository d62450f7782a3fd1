#pragma once
// The battle component of every actor, party member or enemy, beside its battle state Status: the turn's
// action queue, the working copy of the card being played, targeting and movement, hit counters, the
// once-per-turn action-point bonus flags, the readiness countdown, the DRIVER LINK state, and the effect
// templates, clips and widgets the actor uses. Other parts of the battle read and set its fields directly.
// Operations still to come log that they are not built yet.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/records/EDAMGETYPE.h"
#include "actions/records/EDASHTYPE.h"
#include "battle/records/CharaData.h"
#include "cards/records/ECRACKTYPE.h"
#include "cards/records/EFXPOS.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/KIND.h"
#include "cutscenes/records/ETALKTIMING.h"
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
struct DamageHit;
struct DamageOutcome;

class AudioSource;
class BattleManager;
class SPManager;
class Slider;
class Status;
class Text;
class Transform;
struct SoulPanel;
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

    // PopDamge's arguments, with their usual values: the target (party side and index in its list), the text,
    // the hit's element, kind and stat line, the weakness caption, the wait before the delayed part, the
    // reaction time, an extra caption, the reaction, a freely moving target (the chase) and the crack.
    struct DamagePopup {
        bool flg = false;
        int seq = 0;
        std::string Dmg;
        CharaData::EELEMNT eELEMNT = CharaData::EELEMNT::NO;
        ::KIND kIND = ::KIND::DMG;
        ESPSTATUS eSPSTATUS = ESPSTATUS::ATK;
        std::string WR;
        float wait = 0;
        float shakewait = 0.1f;
        std::string DS;
        EDAMGETYPE eDAMGETYPE = EDAMGETYPE::NOMAL;
        bool shooting = false;
        ECRACKTYPE cracktype = ECRACKTYPE::NO;
    };
    // The number over a struck actor, stacked on its earlier ones, and its reaction; hosted by the caller.
    void PopDamge(const DamagePopup& p);
    // A short coloured label over an actor after `wait` seconds (posy lifts it over a party member).
    void PopOther(bool flg, int seq, std::string Dmg, ::KIND kIND, float wait, float posy, float scale, float textwidth,
                  float popupspeed);
    // The SP reload sound after a random 0 to 0.2 s.
    Routine SEPlayChangeSPReload();

    // The animation-event handlers of the actor's clips, registered once at creation, one set per concern.
    void RegisterRunnerEvents();
    void RegisterHitEvents();
    void RegisterAbilityEvents();

    // ---- operations of the issues still to come ----
    // Action runner (actions/ActionManagerRunner.cpp): the actor plays its queue SP card by card up to the END
    // card, then returns home and hands the turn on through the director's TurnEndCharCount and
    // StartActionFlg. The director's start step calls Go for a party member and GoE for an enemy.
    void Go();
    void GoE();
    // Raises the next action event (the end of a card's animation, a move's end, an enemy's hit); Hub 0.2 s
    // later.
    void Event_Action();
    void Event_Action_Hub();
    // The per-frame step: the hit blink, then the raised action events.
    void Update() override;
    // The hit phase of the current card.
    void ActionSEQ();
    Routine WaitAction(float wait);
    void Landing();
    Routine WaitEnemyBack(float wait);
    void Return();
    Routine WaitBack();
    Routine WaitBackEnemy();
    void Back();
    void EnemyBack();
    void TurnEndAligment();
    Routine CoEnemyChain();
    void CheckEnemyChainSEQ();
    static float GetTargetYAdjust(int eSIZE);

private:
    // Copies the card into the component (start: Go/GoE's first card; enemyStart: GoE's).
    void PrepareCard(const Ref<GameObject>& card, bool start, bool enemyStart);
    void SettleTarget(bool atStart);
    void PartyActionEvent();
    void EnemyActionEvent();
    // No enemy is left: the member's END motion (its END cards consumed) ends the action, its return
    // counting it finished.
    void EndWithNoEnemyLeft();
    void ComputeTargetPos();
    // A move of the actor's body to a local position, ease-in sine, that calls `done` when it ends.
    void MoveThen(Vector3 to, float seconds, void (ActionManager::*done)());
    Ref<Transform> Body();
    int SelfSeq();
    void SetAnimTrigger(std::string_view name);
    // The director, looked up by name (and kept) when the set-up left the reference empty.
    Ref<::BattleManager> Director();
    Ref<GameObject> CurrentCard() const;
    Ref<GameObject> TargetObject(bool partySide, int seq);
    bool EnemyLives();
    Routine CoActionHub();
    Routine CoEnemyHitAfter(float wait);
    bool PartyActor() const;
    // Between the start of an action and its return: action events outside it (a guard pose's clip on a
    // member at home, a late animation) are not the walk's.
    bool acting_ = false;

public:
    // Between the start of an action and its return (the start of an action sets it, its return clears it).
    bool Acting() const { return acting_; }
    void SetActing(bool on) { acting_ = on; }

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

    // Runner movement and presentation (actions/ActionManagerMovement.cpp)
    using ETALKTIMING = CUT::ETALKTIMING;  // the moment of a bark
    Routine GoDash(bool LINKD);
    Routine CoSteps(int count, float wait);
    void DashCity(bool turn);
    Routine CoWaitFade(Ref<GameObject> C, float value, float duration, float wait);
    Routine Fade(Ref<GameObject> C);
    Routine WaitForIt(float wait);
    void PlayTargetLineFX(Ref<GameObject> ToCharaObj);
    void PlayLinkLineFX(Ref<GameObject> ToCharaObj);
    Routine ClearLine();
    Routine TalkStart(Ref<GameObject> C, ETALKTIMING timing, float prob, bool union_, bool stay);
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

private:
    void HitBlink();
    Routine CoTargetLine(Ref<GameObject> ToCharaObj);
    Routine CoLinkLine(Ref<GameObject> ToCharaObj);

public:
    // Damage formula (actions/ActionManagerDamage.cpp): one hit of the card in play on the target `seq` of the
    // party list (flg) or the enemy list; returns the popup text. WR, debuff and eDAMGETYPE are in-out.
    std::string CalcDamage(bool flg, int seq, std::string& WR, std::string& debuff, int& eDAMGETYPE);
    Routine Gurd(bool anim);
    Routine Dodge();
    Routine LinkDodge();
    Routine PlayGurd();
    void Event_GURD();

private:
    // The AP bonus of one kind to a party actor, at most once per round; `at` is the card's world position.
    void GrantBonus(bool ActionManager::*flag, int kind, Vector3 at);
    // CalcDamage's steps: the hit in progress, the stats it is rolled on, one step per kind of hit and the
    // target's settling at the end.
    struct HitContext;
    void GatherHitStats(HitContext& h, float mag);
    void ApplyDamageHit(HitContext& h, std::string& WR, std::string& debuff, int& eDAMGETYPE);
    void ApplyHealHit(HitContext& h);
    void ApplyBuffHit(HitContext& h);
    void ApplyDebuffHit(HitContext& h);
    // The target's card shows the outcome; a fallen target goes to death handling.
    void SettleStruckTarget(const HitContext& h);
    // The target dodges (a damage hit, or a bad status met by a dodge card): its bark, motion and spent card.
    void DodgeHit(HitContext& h);
    // The damage hit's steps, in order.
    DamageHit DamageInput(const HitContext& h, const std::string& debuff) const;  // the formula's record
    void ShowWeakness(HitContext& h, const DamageOutcome& out, std::string& WR);
    void SayAttackLine(const HitContext& h);
    void FillBreakGauge(HitContext& h, const DamageOutcome& out);
    // A filled gauge: the target's queued cards cancelled, its effect, shake, sound and the AP bonus.
    void ShowBreak(HitContext& h);
    void ApplyDirtyDebuff(const HitContext& h);
    void RollHitDebuff(const HitContext& h, const DamageOutcome& out, std::string& debuff);
    void ShowCritical(const HitContext& h);
    // The damage on the target's HP, with its bark, the score, the tutorial's cap, the guard and the finish.
    void DealDamage(HitContext& h, const DamageOutcome& out, bool guarded, std::string& debuff, int& eDAMGETYPE);
    // The hit reaction, the hit counter and the camera's shakes.
    void ShowStruck(const HitContext& h, const DamageOutcome& out, float damage, int hpBefore);
    void ReactToHit(const HitContext& h);  // the struck enemy's jump and turn

public:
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
    // The acting card's debuff on the target (actions/ActionManagerDebuffs.cpp); each returns its popup text.
    std::string SetDEBUFF(bool flg, int seq, Ref<GameObject> target);
    std::string SetBadStatus(bool flg, int seq, Ref<GameObject> target);
    // Queues an enemy's laid bad-status cards, one per kind.
    void AddDEBUFF(Ref<GameObject> enemy);
    void AddDebuffBonus();
    // The enemy buff/debuff panel of the director's info button.
    void ShowBUFFDEBUFF();
    void SetBD(float value, const std::string& label);
    void CloseBUFFDEBUFF();

    // Animation-event effects and sounds (actions/ActionManagerAnimationEvents.cpp). The animations call them by
    // name; Event_DashFX and Event_CrackFX take their size from the event's one argument.
    void Event_DashFX(bool turn = false, EDASHTYPE type = EDASHTYPE::S, bool targetflg = true, float adj_x = 0,
                      float adj_y = 0);
    void Event_CrackFX(bool targetflg, ECRACKTYPE type);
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
    // The sound starters: each plays its clip at once, at the effect volume times its factor.
    void PlaySoulDamage();
    void PlayDeathSE();
    void PlayInSoul();
    void PlayInSoulC();
    void PlayWeakSE();
    void PlayRegistSE();
    void PlayInvaildSE();
    // Starts a sound starter by its name; false for a name that is none.
    bool StartSound(std::string_view starter);

    // Hit frames, damage popups and hit reactions (actions/ActionManagerHits.cpp, actions/ActionManagerPopups.cpp)
    void Event_Effect();
    Routine Event_Effect_Enemy(float wait, bool next, bool first);
    void Event_Effect_Sub();
    // The hit fields from the card's record, then from its extra-hit entry for damaging hit n, if any.
    void ChangeEX(const SoulPanel& card, int n);
    Routine PlayRangeFX(Ref<GameObject> fx, float wait);
    void PlayActionSE(bool range);
    Routine PopSOUL(std::string Dmg, ::KIND kIND, float wait);
    void OnDamageEffect(EDAMGETYPE type, float shakewait, ECRACKTYPE cracktype);
    Routine HitStop(Ref<GameObject> C, float wait);
    Routine CoHitStop(float wait);
    void SetOnDamageCancel();
    // Asks the director's shake (one at a time).
    void ShakeCamera(float dur, float str, int vib);

    // Death, drops and the enemy defeat log (actions/ActionManagerDeath.cpp)
    void DoDeath(bool slover, bool rider, bool linkdeath);
    void DeathFade(Ref<GameObject> C);
    Routine Drop(Ref<GameObject> Pobj, Ref<GameObject> obj, float rotation);
    Routine DropSound();

    // Soul vessel damage and heal (actions/ActionManagerSoul.cpp)
    void CalcSoulDamage(Ref<SPManager> card, float wait);
    Routine SoulDMG(int dmg, float wait);
    Routine SoulHeal(int heal, float wait);
    Routine SoulAdjust(float wait);

private:
    Ref<GameObject> ActorAt(bool flg, int seq);
    std::string HitWord(const std::string& text) const;
    void Dust(const Template& t, Vector3 at);
    Routine CoDownSlipSE();
    Template hitEffect_;  // what the hit effect was made from, for side-wide copies
    void ShapeBySpeedType(SPManager& card, Transform* canvas);
    void RangeOnParty(::BattleManager& bm, SPManager& card, bool empty, Transform* canvas);
    void RangeOnEnemies(::BattleManager& bm, SPManager& card, bool empty, Transform* canvas);
    void SingleTarget(::BattleManager& bm, SPManager& card, bool empty, Transform* canvas);
    Ref<GameObject> RangeCopy(Transform* parent);
    std::string Strike(bool flg, int seq, std::string& WR, std::string& debuff, EDAMGETYPE& type);
    void StrikeAndPop(bool flg, int seq, CharaData::EELEMNT element, ::KIND kind, ESPSTATUS status, float shakewait);
    Routine CoPopDamgeAfter(DamagePopup p);
    Routine CoPopOther(bool flg, int seq, std::string Dmg, ::KIND kIND, float wait, float posy, float scale,
                       float textwidth, float popupspeed);
    Routine CoEndReaction(float wait);
    void PartyMemberFalls(bool slover, bool rider);
    void EnemyFalls(bool linkdeath);
    Ref<GameObject> Icon(const Template& t, int look);
    Routine CoDeathFade(Ref<GameObject> C);

public:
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
};
