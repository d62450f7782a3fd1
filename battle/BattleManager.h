#pragma once
// The director of one town event, on the object "BattleManager" inside the event's copy. It lives exactly
// as long as its event: creation links it to the long-lived managers, borrows the main menu's bottom
// buttons and clock, and starts either the cut-scene interpreter or the battle set-up; Terminate (a cut
// scene or dungeon ends) hands back to the town and destroys the copy.
//
// Its operations are spread over files named BattleManager<Concern>.cpp, each in the folder of its concern:
// battle/ (creation and end, the input lock, banners and fades, the set-up and the hand-over into it, the
// actors, passives, the turn loop, victory and the battle's end, the soul drive and limit, the debug panel),
// cards/ (hands, targets and the commit, unions, the guided battles' steps), actions/ (the action runner's
// side), items/ (the battle storage window and battle item use), cutscenes/ (the interpreter, its staging
// routines, the credit rolls), world/ (exploration) and chase/ (the chase). The fields at the top are the
// state they share; each section of operations below names the file(s) that define them. MakeBattleManager,
// at the end, is in battle/BattleManagerScreen.cpp.
#include <memory>
#include <string>
#include <vector>

#include "battle/records/BattleTalkLines.h"
#include "battle/records/CharaData.h"
#include "battle/records/Pos.h"
#include "battle/records/SPOWData.h"
#include "battle/records/TARGETLIST.h"
#include "battle/rules/CountdownRanks.h"
#include "cards/records/ESPID.h"
#include "cards/records/ETARGETTYPE.h"
#include "cutscenes/BannerOptions.h"
#include "cutscenes/CutStepTable.h"
#include "cutscenes/records/Behavior.h"
#include "cutscenes/records/CutScene.h"
#include "cutscenes/records/EENVIROMENTFX.h"
#include "cutscenes/records/ETALKTIMING.h"
#include "cutscenes/records/ObjList.h"
#include "cutscenes/rules/CutTalk.h"
#include "dialogs/records/ECONFIRM.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DateTime.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/LightType.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "items/records/DROPITEM.h"
#include "items/records/ItemData.h"
#include "items/records/VALUTYPE.h"
#include "shell/records/EFADETYPE.h"
#include "shell/records/ESE.h"
#include "world/records/Dungeon.h"
#include "world/records/DungeonObject.h"
#include "world/records/EROOMID.h"
#include "world/records/ESTORYCATEGORY.h"
#include "world/records/EWAY.h"
#include "world/rules/RoomWays.h"

class AudioSource;
class BcUiManager;
class GameManager;
class MainManager;
class ParticleSystem;
class CityManager;
class CharaManager;
class SoulData;
class SPManager;
class Status;
class CutSceneObject;
struct CData;
class Sprite;
class Text;
struct CData;

class BattleManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "BattleManager";

    // ---- links to the long-lived managers, set at creation ----
    Ref<GameObject> GameManager, MainManager, CityManager, CharaManager, ItemManager, CanvasLOG;
    Pos pos;
    Ref<AudioSource> audioSource;

    // ---- actors, targets and turn state ----
    std::vector<Ref<GameObject>> BCHARs;                         // party actors; index = PARTYSEQ
    std::vector<Ref<GameObject>> BCHARENEMYs;                    // enemy actors of the current wave
    std::vector<Ref<GameObject>> BcUiPrefabs, BcUiEnmeyPrefabs;  // party and enemy cards
    int PartyCount = 0, EnemyCount = 0;
    int AllCharCount = 0;
    std::vector<Ref<GameObject>> Action;
    int TurnEndCharCount = 0, CosCount = 0;
    bool StartActionFlg = false, ActionStartFLG = false, ActionFin = false, RestartFLG = false;
    int TurnCount = 1, TotalTurnCount = 1;
    std::vector<TARGETLIST> LivePartySEQs, LiveEnemySEQs;
    int CurrentTargetSEQ = 0, CTPartySEQ = 0, CTEnemySEQ = 0;
    bool CurrentTargetFlg = false;
    bool EffectFinishFlg = true;
    bool SELECTUPDATEFINFLG = false;
    int SBRELOADCOUNT = 0;
    bool FirstTutorialInfoFlg = false;

    // ---- soul drive, soul limit and links ----
    bool SOULDRIVEflg = false;
    Ref<GameObject> SDC;
    bool SDFADEZEROFLG = false;
    Ref<GameObject> SOULDRIVEFX, SOULDAMAGEFX, OUGI_UP, OUGI_DOWN, OUGIFX;
    bool SLflg = false;
    int SLCOUNT = 0;
    bool SLZEROFLG = false, SOULOVERFLG = false;
    Ref<GameObject> UiSLCOUNTDOWNBASE, UiSLCOUNTDOWN, SOULLIMIT, SOULLIMITOVER;
    int LINKCOUNT = 0, LINKBKHIT = 0, LINKBKDAMAGE = 0;
    Template LINKFXPrefab;
    Ref<GameObject> BATTLEUTSUWA;  // the vessel actor (its soul gauge)

    // ---- outcome and rewards ----
    std::vector<ITEM::DROPITEM> DROP_ITEMs_TOTAL;
    int DROP_YEN_TOTAL = 0, DROP_EXP_TOTAL = 0, DROP_SF_TOTAL = 0, DROP_UP = 0;
    bool WINFLG = false, LoseFLG = false;
    int SCORE = 0;
    float TotalTmpSyncRate = 0;
    int DPTOTAL_PARTY = 0, DPTOTAL_ENEMY = 0;
    float DP_SYNCRATE = 0, DP_SYNCRATE_MAX = 0;

    // ---- event mode flags ----
    bool CutSceneFLG = false;
    std::shared_ptr<CUT::CutScene> CUTDATA, CUTDATASUB;  // empty when the event has none
    bool CUTSUB_FLG = false;
    bool MobileShootingFLG = false, RestartMobileFlg = false;
    bool DUNGEONFLG = false;
    bool DUNGEON_LIFE_FLG = false, MAPRESUMEFLG = false;
    bool OpeningFLG_8 = false;
    bool TR_ALTANATION_FLG = false, TR_ALTANATION2_FLG = false, TR_ALTANATION3_FLG = false;
    bool ADD_BAD_A = false, ADD_3 = false, ADD_9 = false, ADD_BOSS = false;
    bool MINIMALFLG = false;
    bool GATEBATTLE_FLG = false;
    std::string GATEBATTLE_OBJID;
    bool SGATE_FLG = false;
    bool ALLBATTLEFLG = false;
    bool OP_FXFLG = true;
    bool OnPPS = false;
    bool ShakeFLG = false, waitslow = false;
    Vector3 SOULPOS, SDBackUP_BATTLEPOS;
    float ADJUSTPOSY = 0;
    bool CUTNOW = false, talkwait = true, CreditFLG = true, BGMSTAYLOOP_FLG = false;

    // ---- screen objects (the event template fills them) ----
    Ref<GameObject> SceneCanvas;                   // the battle canvas; its canvas group is the input lock
    Ref<GameObject> BACTION, BONE, BALL, BOPTION;  // borrowed from the main menu
    Ref<GameObject> UiDATETIME;                    // borrowed from the main menu
    Template MessageWindow, MessageWindowE;
    Ref<GameObject> prevmw, prevmwe;
    Template HitCounterPrefab;
    Ref<GameObject> HitCounter, prevhitcounter;
    Template FadePrefab{"Fade"};
    Template CUTIN;
    Ref<GameObject> Encounter, WaveInfo, Info;
    Ref<Text> WaveinfoTurn, WaveinfoTotalTurn;
    Ref<GameObject> UiLOGWINDOW, UiLOGTEXT, UiLOGBUTTON;
    Ref<GameObject> UiCANCELUA, UiBIKE, BCUI_BACK_A, BCUI_BACK_B, UiRoom_Shadow_Panel, SkipButton, TALK_TAP_LABEL,
        UiDUNGEON, UiMAPALL, UiMAPALLBUTTON, UiMISSIONBUTTON, UiMAPALLBUTTON_DUMMYLINE, EventButton;
    Ref<GameObject> SuperDrop, NoEncountMode, MutekiMode, AllBattleMode, NowEncount;
    Ref<GameObject> UiSOULABI_BUTTON;
    Ref<GameObject> PostProcessVolume;  // the director's own post-processing volume
    Ref<GameObject> BikeDash;           // the chase's dash effect
    AudioClipPtr ACTIONSE, HEARTSE, NoBS;
    // The pop-up texts' canvas and one-character template (damage numbers, bonus captions).
    Ref<GameObject> DamageCanvas;
    Template DamageText;

    // ---- items and storage (the item screens fill these in) ----
    Ref<GameObject> ItemStorage;  // the battle's item storage window while it exists

    // ---- creation, the end of a cut scene or dungeon, the log button (battle/BattleManager.cpp) ----
    // Creation: runs once when the event's copy is built (its eleven steps, in order).
    void Awake() override;
    // Whatever ends the director, the game leaves slow motion.
    void OnDestroy() override;

    // Ends a cut scene or a dungeon and returns to the town (or to the save-slot screen after the story).
    Routine Terminate(float wait, bool dungenflg);
    void TouchLogButton();
    void RetrunLog() {}

    // ---- input lock and timed release (battle/BattleManagerLock.cpp) ----
    void SceneLock();
    Routine SceneWaitOpen(float w, bool spOpenflg, int seq, bool cutsubend = false, bool turnprogress = false);
    void SceneOpen(float wait);
    void LocKButton(bool FLG);

    // ---- banners (battle/BattleManagerMessage.cpp) ----
    using MessageOptions = BannerOptions;  // ShowMessage's optional arguments, with their defaults
    void ShowMessage(const std::string& msg, const MessageOptions& options);
    void ShowMessage(const std::string& msg) { ShowMessage(msg, MessageOptions{}); }
    void ShowMessageE(const std::string& msg, bool union_ = false, float wait = 0, bool abi = false, bool item = false,
                      Ref<GameObject> sb = {});
    Routine PlayMessageSE(ESE ese);

    // ---- fades, tags, skins, triggers, tutorial pages and sizes (battle/BattleManagerMessage.cpp) ----
    Routine StartFade(EFADETYPE eFADETYPE, bool fadeblackflg, float wait, bool forceblack);
    Routine Fade(Ref<GameObject> C, int DURATION, float DURATION_SUB, Ref<GameObject> sh);
    void DeathFade(Ref<GameObject> C, int DURATION, float DURATION_SUB, Ref<GameObject> sh);
    void FadeTagObject(const std::string& tag, bool fade);
    void ClearTagObject(const std::string& tag);
    void SetAnimation(Ref<GameObject> C, bool riderflg, bool enemy, const std::string& enemyid, bool altanation);
    static void ResetTriggers(Ref<GameObject> self);
    Routine WaitAnimate(Ref<GameObject> obj, std::string trig, float wait);
    Routine CoWaitAnimation(Ref<GameObject> C, std::string Animation, float wait);
    void AddTutorial(ECONFIRM e);
    void AddTutorial(const std::vector<ECONFIRM>& es);
    void SetSize(CharaData::ESIZE size, Ref<GameObject> obj);

    // ---- the hit counter (battle/BattleManagerSetUp.cpp) ----
    void ShowHitCounter(int hit, int dmg, bool last, float math, bool link);

    // ---- battle set-up (battle/BattleManagerSetUp.cpp) ----
    // The five timed steps from a fresh director to a running battle; `wait` pauses after the first.
    Routine AwakeBattle(float wait = 0);

private:
    // AwakeBattle's steps, in order.
    void ResetForBattle(const CData& mainChara, const SoulData& record);  // a fresh battle's counters; locked
    void ShowBattleStage();  // the battle's canvases and actors shown, the room's objects hidden
    void PlaceVessel(const std::shared_ptr<CData>& vessel);  // with its soul orb and shadow
    void ShowBattleHud(const SoulData& record);              // soul-limit clock, soul-ability button, windows
    void StartBattleMusic();
    void ApplyPlaceEffects(DUN::EDUNGEONID dungeon);
    void AskFirstHands(DUN::EDUNGEONID dungeon);
    void OpenFirstWave(const ::CharaManager& chara);  // counts, banners, the first target, the ready barks
    void StartEnemyCountdowns();
    void OpenBattleInput();
    void OpenTutorialPages();

public:
    bool CHINEMATIC_FLG = false, HIGHWAYRAMP_CLEAR_FLG = false;
    float FIRSTTOUCHWAIT = 3.0f;
    Template BcharPrefabs, BcUiPrefab, BcUiEnemyPrefab, UTSUWASOULprefab, ADVprefab, FukidashiPrefab, AwakeStatusPrefab;
    // The battle actors' shadows follow their actor (the cut's ShadowPrefab is a still one).
    Template BattleShadowPrefab;
    AudioClipPtr ADVSE, AwakeSE;
    std::vector<Ref<GameObject>> B_SHADOWs;
    Ref<GameObject> UiSCORE, UiSCOREDATA, CanvasUtsuwa, Cuttext, Window, WindowBase, UiSOULABI_ICON, UiENEMYDATAS;
    Ref<Text> UiSOULABI_NAME, UiINFO;
    Ref<GameObject> BarkBalloon;  // the latest bark balloon
    // The first hands were asked for (with the pause and the bad-status card kind) by the set-up.
    bool FirstHandsAsked = false;
    float FirstHandsWait = 0;
    int FirstHandsDebuff = 0;

    // ---- party actors (battle/BattleManagerParty.cpp) ----
    void CharaInit(bool rider);
    void SetChara(Ref<GameObject> ch, std::shared_ptr<CData> c, int i, bool rider);
    void InitBcUiCanvas(int i, bool rider);
    void SetBs(int seq, int bs, bool init);
    Routine WakeParty(Ref<GameObject> obj);
    Routine WakePartyFadeIn(Ref<GameObject> obj, Ref<GameObject> sh);

    // ---- enemy actors (battle/BattleManagerEnemies.cpp) ----
    void CharaInitEnemy();
    void InitBcUiEnemyCanvas(int i);
    Routine WakeEnemy(Ref<GameObject> obj);
    Routine WakeEnameyFadeIn(Ref<GameObject> obj);
    Routine PlayADVSE();

    // ---- sync-rate factor, info toggle and barks (battle/BattleManagerBarks.cpp) ----
    void SetDPAndRate();
    void EnterINFO();
    void LeaveINFO();
    // The moment of a bark.
    using ETALKTIMING = CUT::ETALKTIMING;
    Routine TalkStartALL(ETALKTIMING eTALKTIMING, bool bossready);
    Routine TalkStart(Ref<GameObject> C, ETALKTIMING eTALKTIMING, float wait);

    // ---- battle-start passives and field effects (battle/BattleManagerPassives.cpp) ----
    Routine CoAwakePassive();
    Routine CoAwakeFreez();
    Routine CoAwakeAntiALT();
    // A buff or debuff in force on the actor from now on.
    void SetBuffDebuff(CharaData::EBUFFCATEGORY catecory, Ref<GameObject> actor, ITEM::VALUTYPE type, int turn,
                       float rate);
    // A floating word over a party member, `posy` above its head.
    void PopOther(Ref<GameObject> actor, const std::string& text, bool debuff, float posy, float scale, int textwidth);

    // ---- the bottom bar and the cards' buttons after a release (battle/BattleManagerStorage.cpp) ----
    // targetflg keeps the target buttons off.
    void LockStorageButton(bool FLG, int seq, bool targetflg);

    // The cut-scene interpreter (cutscenes/BattleManagerCutScene.cpp) and its state.
    // ---- the playing cut ----
    std::shared_ptr<const CutSceneObject> CUTOBJ;  // every cut scene of the game
    int BehaviorIndex = 0;                         // the next step of CUTDATA to play
    int BehaviorIndexBK = 0;                       // where the cut goes on after a battle or the chase
    bool BehaviorWait = false;                     // a timed wait runs: taps do nothing
    int SubBehaviorIndex = 0;
    std::vector<CUT::ObjList> OBJLISTs;  // the live cut objects
    bool DUNGEONTALK = false;            // a room object's talk runs
    int TALKINDEX = 0;
    bool soulcageobjdeleteflg = false;
    CutStepTable CutSteps = CutStepTable::Default();  // what each step kind does

    // ---- the cut's scene parts (built by MakeCutSceneStage) ----
    Template Fukidashi{"Fukidashi"};  // the talk balloon template
    Ref<GameObject> ActiveFukidashi, PrevFukidashi;
    Ref<GameObject> UiNEXTCUT;  // the full-screen tap area that continues the cut
    Ref<GameObject> CUTINFO;    // the cut caption (CutInfoManager)
    Ref<GameObject> CUTFADE;    // the full-screen cover that ends a cut
    Ref<GameObject> MainTitle;  // the event title label
    Ref<GameObject> RAINFX, RAINMOBILEFX;
    Ref<GameObject> AREALIGHT;
    Ref<GameObject> EnviromentFX_SMOKE, EnviromentFX_SMOKE_DARKBLUE, EnviromentFX_SMOKE_SNOW, EnviromentFX_SMOKE_FLAME,
        EnviromentFX_SMOKE_PARPLE, EnviromentFX_SMOKE_VOLT;
    CUT::EENVIROMENTFX ENVIROMENTFX_STATE = CUT::EENVIROMENTFX::NONE;
    AudioClipPtr CUTTALKSE;

    // ---- cut objects ----
    Ref<GameObject> DCHARA;           // the main character
    Ref<GameObject> DTORI, DTORI_SH;  // the vessel and its shadow
    Ref<GameObject> SOUL;             // the soul shown on the vessel
    std::vector<Ref<GameObject>> C_SHADOWs;
    std::string ReadyMotion = "READY";  // the idle trigger of the area
    Template ShadowPrefab{"CutShadow"};
    Template BikeDashPrefab{"CutBikeDash"};
    Template SoulPrefab{"CutSoul"};
    std::shared_ptr<Material> DIFFUSE;  // the lit sprite material
    Vector3 BKCUTDCHARA_POS;
    Quaternion BKCUTDCHARA_ROTATE;

    // ---- the dungeon, as far as the cut reads it ----
    std::shared_ptr<const DUN::Dungeon> DUNGEONDATA;
    int CURRENT_FLOOR = 0;
    DUN::EROOMID CURRENT_ROOMID = DUN::EROOMID::NOTHING;

    // ---- entry, loop, skip and waits (cutscenes/BattleManagerCutScene.cpp) ----
    void AwakeCutScene();
    void NextBehavior();
    void NextBehaviorSub();
    void NextBehavior_Force();
    void NextBehaviorSub_Force();
    void TouchNextBehavior();
    void TouchSkip();
    void PlayCut(CUT::Behavior b);
    Routine WaitBehavior(float wait);
    Routine WaitEventButton(bool flg);
    Routine WaitNextButtonLock(float wait);
    Routine CoCutTerminate(float wait, float waitsub);

    // ---- sub cut scenes over a dungeon (cutscenes/BattleManagerCutSub.cpp) ----
    // The main cut waits at its DUNGEON step while a room or a room object plays a cut of its own.
    void AwakeCutSubEvent(CUT::ECUTID cid);
    Routine AwakeCutSubInit(float wait);
    void StartCutSub();
    void TerminateCutSub();
    // The event ends, and a later one resumes exploration where the step says.
    void ResumeDungeonBehabior(const CUT::Behavior& B);

    // ---- staging routines (cutscenes/BattleManagerCutStaging.cpp) ----
    void UpdateEnvCut(CUT::Behavior b, bool firstflg, bool nochagebg);
    Ref<::Light> SetLight(Ref<GameObject> obj, Vector3 pos, float inte, float range, Color color, std::string tag,
                          Quaternion rotation, LightType type, bool riderflg);
    void SetEnviromentFX(CUT::EENVIROMENTFX eENVIROMENTFX);
    void SetTalk(CutTalk talk);
    Ref<GameObject> GetObj(const CUT::Behavior& b);
    Ref<GameObject> GetObjSh(const CUT::Behavior& b);
    std::shared_ptr<CData> GetCData(const CUT::Behavior& b);
    void GetItems(int id, std::vector<ITEM::ItemMonoRef> items, float wait, bool showmessage, int slot, bool equipabi,
                  std::string cname);
    Routine CoAnten(float DURATION, float DURATION_SUB);
    Routine CoMeiten(float DURATION, float DURATION_SUB);
    Routine CoAntenNoBehavior(float DURATION, float DURATION_SUB);
    Routine CoMeitenNoBehavior(float DURATION, float DURATION_SUB);
    Routine CoPlayPAN(CUT::Behavior b);
    Routine CoCutsubpos(CUT::Behavior b);

private:
    // ---- the cut's own bookkeeping (cutscenes/BattleManagerCutScene.cpp; CoverFade in
    // cutscenes/BattleManagerCutStaging.cpp) ----
    void PlayFirstRun();
    // The first run of a cut: steps up to the first that waits for the player; whether one stopped it.
    bool FirstRun(CUT::CutScene& cut, int& index);
    void RunSteps(CUT::CutScene& cut, int& index);
    void ForceSteps(CUT::CutScene& cut, int& index);
    void ShowCutObjectsAgain();
    Routine CoverFade(float from, float to, float duration, float delay);
    bool cutEnding_ = false;  // the cut has started its end; a second end is refused

public:
    // ---- cards on the table: hands, draw piles and the deck counter (cards/BattleManagerHands.cpp) ----
    Template SpPrefab{"SoulPanel"};   // the card template
    Ref<GameObject> CSBStatsuCanvas;  // floating texts of cards and the deck
    Template CSBStatusText;
    Ref<GameObject> CSBCanvas;  // the stat-bonus factor's texts
    Template CSBText;
    Ref<GameObject> UTSUWASOUL;  // the vessel's soul on the battle screen
    Template RELOADSOULFXPrefab, RELOADSOULFX_TRAILPrefab;
    Ref<GameObject> RELOADSOULFX, RELOADSOULFX_TRAIL;

    // The first hands: passive-awake cards on top of the piles, then InitSoulPanel_Start.
    void FirstReciveHand(float wait, int adddebuff);
    Routine InitSoulPanel_Start(float wait, int adddebuff);
    // Refills: every party member at turn end; one member (the deck widget, item use).
    void ReciveHand();
    void ReciveHand(int SEQ, bool forcedebuff);
    Routine InitSoulPanel();
    Routine InitSoulPanelOne(int SEQ, bool forcedebuff);
    // The hands of a new wave; the enemies' turn-end draw and the rebuild of their low piles.
    void RestartReciveHand();
    Routine InitSoulPanel_ReStart();
    void ReciveEnemyHand();
    Routine InitEnemySoulPanel();
    void DeckReloadEnemy();
    // Reloads: every member with an empty hand (the bottom bar); one member's own (its deck widget).
    void DeckReload();
    void DeckReload(int SEQ);
    // Used cards out of every hand and every action queue emptied; one member only, without forcing.
    void UseHandClear(bool enable);
    void UseHandClearCancel(int seq);
    void ReplayTouchReload();
    void ReplayTouchReload_STOP();
    SPOWData MakeTutorialTMPDeck(int eSPID, int eSPTYPE);

    // One card from a deck entry into a hand (or, with enemydebuff, onto an enemy's laid bad-status cards).
    void CreatePanel(bool flg, int seq, int PanelNo, SPOWData sPOWData, bool enemydebuff, bool firstflg);
    void SortHand();
    void ForceDEBUFF(Ref<GameObject> actor);
    void DeleteEndPanel();
    void DestroyHand();
    Routine FinalizePanel();

    // The deck counter "x05" on the member's card, the deck widget's shake and a paid reload's soul trail.
    void SoulPanelInfo(int i);
    Routine SoulPanelInfoWrite(int i);
    void SBInfoShake(int i);
    Routine ReloadSoulFX(Vector3 FROM, Vector3 TO);

    // ---- choosing and committing actions (cards/BattleManagerTargets.cpp, cards/BattleManagerCommit.cpp) ----
    // One entry of a turn's action order.
    struct CoSEQ {
        bool FLG = false;  // true: a party member
        int SEQ = 0;
        double SPD = 0;
        std::vector<int> ASEQ;
        std::vector<Ref<GameObject>> PREFAB;  // the actor's cards in play order, the END marker included
        bool LINK = false;
        DateTime StandByTime;
    };
    std::vector<CoSEQ> TOTALSEQs;
    bool StorageOpenFLG = false;

    // The live target lists; RestartFLG when no enemy is left.
    void UPDLiveSEQ();
    Routine Aligment();
    Routine UseSP(int seq, int cost, float wait);
    Routine HealSoulFX(Vector3 POS);
    // The first enemy target: the rightmost enemy, 0.3 s after the start.
    Routine InitTarget();
    // The next and previous living enemy become the target.
    void TouchONE();
    void TouchALL();
    int GetSelectedSBCount() const;
    int GetSelectSBCount() const;
    void CheckActionFocus();
    static int GetSBCount(const std::vector<Ref<GameObject>>& sbs);
    void UpdateTarget() {}
    // The ACTION handler, per battle mode.
    void TouchAction(bool SD, bool autoaction);
    void CheckAutoAction(bool TouchActionFLG);
    Routine CoActionStart();
    // The commit: every actor's entry, ordered by speed (or by stand-by time), handed to its actor.
    void ActionStart();

private:
    // ActionStart's steps, in order.
    void RefuseSoulDriveCommit();                  // a soul drive with no driving card: the turn stays open
    void StartPartyTurn();                         // the members' turn flags and cards; the guide's focus and banner go
    void EnlistMember(const Ref<GameObject>& go);  // the member's entry, its speed rolled, its cards in order
    void EnlistEnemy(const Ref<GameObject>& go);
    void OrderTurn();  // the unions' speed boost, then by speed (or by stand-by time)
    void HandOverActions();

public:
    Routine ForceAction();
    Routine AutoTouch();
    void CreatePanelEnd(bool flg, int seq);
    Routine SEPlayNoBS();

private:
    // ---- the hands' own lookups and draws (cards/BattleManagerHands.cpp) ----
    // The battle state of a party actor or an enemy actor by index; empty when there is none.
    Ref<Status> PartyStatus(int seq) const;
    Ref<Status> EnemyStatus(int seq) const;
    // Puts a card from the top of a party member's pile into its hand; false when the pile is empty.
    bool DrawPartyCard(int seq, bool firstflg);
    void DrawEnemyCard(int seq);
    // One member's refill (turn end, deck widget, item use), `gap` seconds between cards.
    Routine RefillMember(int seq, float gap);
    // The member's battle card; empty when there is none.
    Ref<BcUiManager> PartyCard(int seq) const;

public:
    // Each section below ends in public access.

    // ---- the turn loop, countdown ranks, presentation effects, defeat and escape (battle/BattleManagerTurn.cpp,
    // battle/BattleManagerTurnRanks.cpp, battle/BattleManagerTurnEffects.cpp, battle/BattleManagerTurnDefeat.cpp) ----
    // The per-frame step: the turn's end, the wave cleared mid-turn, the soul-drive and soul-limit safe point
    // and the start of the next actor, in that order (four counters and StartActionFlg; see ActionStart).
    void Update() override;
    // Prepares and starts the entry of Action at TurnEndCharCount.
    Routine IGO();
    // No enemy is left: the next wave, or the win after the last.
    Routine ReStart();
    // The turn's bookkeeping `wait` seconds after its end: action points, breaks, turn counters, ActionFin.
    Routine TurnProgress(float wait, bool sdfnflg = false, int sdfnseq = 0);
    Routine Turn();
    // Every living member with selected cards stands by, 0.2 s apart, then the commit.
    Routine CoStanbyMotion();
    void CheckReturnAltanate(Ref<GameObject> C);
    // Set by a commit that gives nobody an entry: the turn ends at the next step.
    bool NobodyActsFLG = false;

    // Countdown ranks (battle/BattleManagerTurnRanks.cpp, by battle/rules/CountdownRanks.h): every living actor's
    // COUNTDOWNMAX, faster actors first.
    using SpeedRank = ::SpeedRank;
    void UpdateCOUNTDOWNMAX();

    // Presentation effects (battle/BattleManagerTurnEffects.cpp). Each is fire-and-forget; a shake, a flash or a
    // win/defeat slow motion while one of its kind runs is dropped. Every time scale goes through TimeScale.
    void ShakeCamera(float dur, float str, int vib);
    Routine CancelShakeCamera(float wait);
    Routine CoPPS(float wait);
    Routine WaitSlow(float wait, float scale);
    Routine WaitSlow(bool winflg, float scale, float wait);
    Routine ShowCounter(int hit, int dmg, bool Last, float math, bool link);
    Routine CutIn(Ref<GameObject> C);
    Routine EnemyFade(bool souldamageflg, int SEQ, int TARGETSEQ, bool ALL, bool ALLENEMY, float wait,
                      bool FORCETARGETPT);
    Routine EnemyFadeBG(float wait);

    // Defeat and escape (battle/BattleManagerTurnDefeat.cpp).
    Template LosePrefab{"LosePanel"};
    Ref<GameObject> LOSE;          // the lose panel once the battle is lost
    Ref<GameObject> UiSOULABI_ER;  // the soul-ability button's toast (text under a canvas group)
    Ref<GameObject> UiESCAPE;      // the escape button
    void Lose();
    void Escape();
    Routine CoEscape();
    Routine CoEscapeError();
    void EscapeTerminate();
    // Metal pieces among the four counted equipment slots of C, and whether a material kind is metal.
    int GetSHOCK(const CData& C);
    static bool IsMetal(int mtype);

private:
    // The turn's end and its resets (battle/BattleManagerTurn.cpp).
    void EndTurn();
    void ResetPartyAtTurnEnd(const Ref<GameObject>& actor);
    void ResetEnemyAtTurnEnd(const Ref<GameObject>& actor);
    void ResetPartyAtWaveEnd(const Ref<GameObject>& actor);
    // A ready effect created at the actor and left where the actor stood.
    void ShowAtActor(const Template& fx, const Ref<GameObject>& actor);

public:
    // (the turn loop's section ends here)

    // ---- victory, rewards, the result panel and the battle's end (battle/BattleManagerVictory.cpp,
    // battle/BattleManagerVictoryEnd.cpp) ----
    // The win, started by the turn loop when the last wave is cleared; a party actor's victory pose.
    Routine Win();
    Routine WinPose(Ref<GameObject> obj, float wait);
    // The collected drops made into items, in order (random ones marked as such when markRandom); the indices
    // of those left because the item is held to its limit. Shared by the chase's win.
    std::vector<int> MakeDrops(bool markRandom);
    // The single exit of every battle: won, lost, escaped or ended by the soul limit (BattleManagerVictoryEnd.cpp).
    void TerminateBattle(bool LoseFLG, bool souloverFLG);

private:
    // TerminateBattle's steps, in order; BattleExit holds the long-lived objects they share.
    struct BattleExit;
    void ClearBattleFlags(const BattleExit& x);  // the event's flags; the guide's step banner goes
    void SettleGateBattle(const BattleExit& x);  // a won gate stays open, its disaster's cut cleared
    void SettleDisaster(const BattleExit& x);    // the fought disaster is cleared and leaves the room
    void RestoreParty(const BattleExit& x);
    void FadeOutOfBattle(const BattleExit& x, bool cutScene);
    void LeaveBattle(const BattleExit& x, bool LoseFLG);  // to the town, or to the title after a loss
    void ResumeCutScene(const BattleExit& x);
    void ResumeDungeonAfterBattle(const BattleExit& x);
    void RefreshMenuCards(const BattleExit& x);  // the menu's status cards of every character

public:
    Ref<GameObject> ResulButton;               // the result panel's full-screen tap, shown once it may be tapped
    Ref<GameObject> GATE_ENV_FX, BOSS_ENV_FX;  // the gate's and the boss's field effects
    bool SIXGATE_CLEARFLG = false;             // all six gates are cleared
    bool DUNGEONFLG_RE = false;                // the dungeon resumes after a battle of its cut scene
    // The running dungeon's room views and room objects, and the disaster being fought.
    std::vector<Ref<GameObject>> ROOMs, ROOMOBJs, ROOMOBJDUMMYs;
    Ref<GameObject> DISASTER_CURRENTOBJ;

    // ---- the target cursor, the hidden debug panel and its toggles (battle/BattleManagerDebug.cpp) ----
    // The current target's cursor, stopped when another target is chosen.
    Ref<ParticleSystem> CurrentTargetEffect;
    // The hidden debug panel (it opens only with the shell's PRESSMODE) and the dungeon mode label.
    bool DMODE_FLG = false;
    int TouchCount = 0;
    bool DEBUGMODE = false;
    Ref<Text> DEBUGTEXT;
    void TouchOPSeven();
    void TouchSuperDrop();
    void TouchDebugMode();
    void TouchMutekiMode();
    void TouchNowEncount();
    void TouchALLEncount();
    void SetDEBUG();

private:
    Ref<::GameManager> DebugShell() const;
    void ShowDebugLabels(bool on);

public:
    // ---- soul drive and soul limit (battle/BattleManagerSoul.cpp, battle/BattleManagerSoulLimit.cpp) ----
    // A soul drive starts (FADEFLG, lasting by the item's level LV) or ends for the party member in slot SEQ;
    // loseflg: the lost battle's end, which only takes the driver out of the drive. A start while a drive runs
    // is refused, and so is an end while none runs. `wait` is not read.
    void SDFade(bool FADEFLG, int SEQ, int LV, float wait, bool loseflg);
    // The drive's end (or start) now, then `wait` seconds.
    Routine WaitSDFade(bool FADEFLG, int SEQ, int LV, float wait);
    // The driver steps to its record's stage position (the drive slot, or home again) with its animation.
    Routine MoveSD(Ref<GameObject> C, bool Fade);
    // Selects every card of the driver's hand and commits.
    Routine SDAuto();
    // The armed soul limit counts down between drives (the drive's end starts it); at zero the party goes
    // (battle/BattleManagerSoulLimit.cpp).
    Routine SoulLimitCountDown();
    Routine SoulOver();

private:
    void StartSoulDrive(int SEQ, int LV);
    void EndSoulDrive(int SEQ, bool loseflg);
    void SoulDriveLook(bool on);
    // The backdrop layers BGB and BGF (and their sub layers) in one colour; or their own colours again.
    void PaintBackdrop(Color color, bool subLayers);
    void RestoreBackdrop();
    RoutineHandle soulLimitCount_;

public:
    // ---- credit rolls (cutscenes/BattleManagerCredits.cpp) ----
    // The credit rolls of the opening and ending steps: captions one after another over the running scene,
    // held while CreditFLG is clear, all removed when the roll ends.
    Template CreditPrefab{"Credit"};
    Routine ShowCredit(CUT::Behavior b);
    Routine ShowEndCredit(CUT::Behavior b);

    // ---- unions: the art chooser, the union card and the art cut-in (cards/BattleManagerUnions.cpp) ----
    // The art chooser's template, the union particle and the last one made.
    Template UnionInfoPrefab{"UnionInfo"}, UNIONFXPrefab;
    Ref<GameObject> UNIONFX;
    // The cut-in's bars and particles over the battle canvas (called once by the event copy).
    void BuildUnionCutIn();
    // Rebuilds the member's art chooser after a selection change: none without a satisfied recipe.
    void SerchUnion(Ref<GameObject> C);
    // At the commit: the member's chosen art consumes its pieces and its union card joins the hand.
    void FireUnion(Ref<GameObject> C);
    // CreateUnionPanelAndSelect's arguments: the side and member, the hand slot, the union kind, the
    // selection time, the element for the card's union effect, the level, the target, the art item and the
    // target type.
    struct UnionPanel {
        bool flg = true;
        int seq = 0;
        int PanelNo = 0;
        ESPID eSPID = ESPID::PUNCH;
        DateTime time;
        int elm = 0;
        int lv = 1;
        bool UTflg = false;
        int UTseq = 0;
        long long uid = 0;
        ETARGETTYPE eTARGETTYPE = ETARGETTYPE::NO;
    };
    // Makes the union card, selected, in the member's hand.
    void CreateUnionPanelAndSelect(const UnionPanel& p);
    // One use of the art `uid`; true when its level rose.
    bool CheckUnionLVup(long long uid);
    // Dismisses a chooser: it slides out and fades over `wait` s, then goes.
    Routine DestroyUnionFade(float wait, Ref<GameObject> obj);
    // The art cut-in while a union card plays: bars, the others darkened and the backdrop tinted.
    Routine UnionFade(int SEQ, int ENEMYSEQ, bool ALL, bool ALLENEMY, float wait, bool FORCETARGETPT, bool alt);
    Routine UnionFadeBG(float wait);
    // The action-point effect and sound of an overclock (and of the soul flow's extra points).
    Template SF_AP_FX;
    AudioClipPtr SF_AP_FX_SE;
    // Round end and the next wave: every member that used its return card leaves the alternate form.
    void ReturnAlternateForms();

    // ---- the guided battles' fixed piles and steps (cards/BattleManagerTutorial.cpp) ----
    // The guided battles' fixed piles, put in place of the shuffled ones before the first hands.
    void SetTutorialPiles();
    // The opening battle's step of the current turn (and the alternate-form step), once its page is closed.
    Routine ShowTutorial(float wait);
    // The third turn's page sets the first enemy's break gauge to 8, so that the step's quick kick breaks it
    // and earns the point the fourth step's two cards need. An enemy still broken from the second turn's
    // slashes is brought out of its break first: a broken gauge does not move, and a member left with one
    // point could never commit the fourth step.
    void StageOpeningBreak();

    // ---- the action runner's director side (actions/BattleManagerRunner.cpp) ----
    // The time scale is `scale` at once and back to 1 after `wait` seconds of game time (a DRIVER LINK's flash).
    Routine WaitSlow_2(float wait, float scale);
    // The cut-in bars of a DRIVER LINK close in, and open again after `wait` seconds.
    Routine LinkFade(float wait);

    // ---- the hand-over into a battle (battle/BattleManagerHandOver.cpp) ----
    // The hand-over from a cut scene (or exploration) into the battle set-up: the cut's stage gives way, the
    // battle wipe plays and the set-up starts `wait` s after it. `scspeed` is not used; `bgmstayloop` keeps
    // the music that plays.
    Routine ShowBattle(float wait, float scspeed, bool bgmstayloop);

    // ---- the battle storage window and the cards an ability loads (items/BattleManagerStorageWindow.cpp) ----
    // The battle storage window over the battle scene: one member's abilities (or battle items) to use.
    Template ItemStoragePrefab{"Canvas_BattleStorage"};
    bool ABI = false;            // the open window is in ability mode
    bool storageabiflg = false;  // the mode last asked for
    float waitDestroy = 0;       // seconds between the closing slide's end and the window's destruction
    // A member's storage or ability button: the window, or the first time its tutorial page first.
    void ShowStorage(int seq, bool abi);
    void OpenStorage(int seq, bool abi);
    // The opening slide's end: the window takes taps and shows the selected entry's description.
    void OkStorage();
    // `use`: something was used; in ability mode `wait` delays the window's destruction.
    void CloseStorage(bool use, float wait);
    void DestroyStorage();

private:
    Routine StorageDescription();
    Routine DestroyStorageAfter(Ref<GameObject> window, float wait);

public:
    // The member pays `cost` SP after `wait` s.
    void UseSPRAP(int seq, int cost, float wait);
    // Up to `itemcount` cards drawn from the top of the member's pile into its hand, 0.1 s apart.
    void ReciveHandItem(int seq, int itemcount);
    Routine InitItemSoulPanelOne(int seq, int itemcount);

    // ---- the soul flow: the vessel's ability fired from the soul-ability button (items/BattleManagerSoulFlow.cpp;
    // the button itself: items/SoulAbilityButton.cpp) ----
    bool SoulabiConFLG = false;           // an attempt runs (a refusal or a firing): further presses do nothing
    Ref<GameObject> UiSOULABI_BUTTON_FX;  // the button's particle burst
    AudioClipPtr SOULABISE;               // the firing, on the button's audio source
    Template SF_USE{"SF_USE"};            // the firing's burst on the vessel's soul
    AudioClipPtr SF_USE_SE, LoadMemorySE;
    // The button: refused with a word in the chase; the first press in a play-through shows the page first.
    void TouchSoulAbi();
    // Tries to fire the ability worn in the vessel's soul-flow slot; `conf` hides the dialog at the end.
    Routine AwakeSoulAbi(bool conf);
    // The ability's effect on the party, by its kind.
    void OpenMemory(const ITEM::ItemData& Item);
    // The matching cards of every member's hand powered up as the ability says.
    void ChoiceSB(const ITEM::ItemData& Item);
    // Every living member heals, one after another (see SoulFlowHeal for valueflg and otherflg).
    Routine SF_Heal_HP(ITEM::ItemData Item, bool valueflg, bool otherflg);
    // Every living member gets one action point (up to 5), then the 10 % heal.
    Routine SF_AP(ITEM::ItemData Item);
    // Every living member gets the ability's buffs, then the 10 % heal.
    Routine SF_STATUSUP(ITEM::ItemData Item);
    // 0.25 per unlocked and filled vessel option slot.
    float CountMemory() const;
    // The load sound one frame after it starts (for authored animations).
    Routine PlayLoadMemory();

private:
    Routine SoulFlowRefusal(std::string word, float hold);
    void ShakeSoulButton();
    // The living party members with a character: their index in BCHARs.
    std::vector<int> SoulFlowReceivers() const;

public:
    // ---- battle items used from the storage window (items/BattleManagerItemUse.cpp) ----
    // The effects and sounds of items used in battle; an effect shows only while OP_FXFLG is on, its sound
    // always plays.
    Template SF_HEAL_LIVE_FX{"SF_HEAL_LIVE_FX"}, SF_HEAL_HP_FX{"SF_HEAL_HP_FX"}, SF_HEAL_SP_FX{"SF_HEAL_SP_FX"},
        SF_ADD_FX{"SF_ADD_FX"}, SF_ANTI_POISON_FX{"SF_ANTI_POISON_FX"}, SF_STATUS_FX{"SF_STATUS_FX"};
    AudioClipPtr SF_HEAL_LIVE_FX_SE, SF_HEAL_HP_FX_SE, SF_HEAL_SP_FX_SE, SF_ADD_FX_SE, SF_ANTI_FX_SE, SF_STATUS_FX_SE;
    // Member user_seq uses the battle item from its storage entry on member targetSEQ (a whole-party item: on
    // every member): its effects in order, then one of the item and one of the user's uses spent and the
    // window closed; nothing is spent when the last checked effect (a cure, a revive, a cool-down reset)
    // found nothing to do.
    Routine CoUse_Item(int user_seq, ITEM::ItemData Item, Ref<GameObject> Itemusebutton, int targetSEQ);
    // One effect of an item on one member.
    struct ItemAction {
        int user_seq = 0;
        ITEM::ItemData itemdata;
        int seq = 0;  // the receiver
        int value = 0;
        ITEM::VALUTYPE type = ITEM::VALUTYPE::HP;
        int turn = 0;
        Ref<GameObject> itemusebutton;  // the entry, for the soul bits and the cures
        bool tosb = false, anti = false;
        ITEM::VALUTYPE antiid = ITEM::VALUTYPE::ANTI_ALL;  // the cure
        bool first = false;                                // the user's pose and the item's banner
    };
    Routine CoUseItemAction(ItemAction a);
    // Applies one effect of kind `type` to party member i: `valueflg` true means `value` is an amount, false a
    // percentage of the maximum (HP and SP). A down member takes only a revive.
    void EffectiveItem(int i, bool valueflg, int value, ITEM::VALUTYPE type, int turn);
    // An HP heal shown with the SP-heal effect.
    void EffectiveItemSP(int i, bool valueflg, int value);
    // The short label of a stat kind, translated.
    std::string ChangeStatusString(ITEM::VALUTYPE vALUTYPE) const;
    // After an item: the window fades at once and closes `wait` s later.
    Routine CoCloseStorage(float wait);
    // The paid quick heal's banner and its heal effect on the walking character (effects option or not).
    void PlayQuickHealFX();

private:
    void PlayItemFX(const Template& fx, const AudioClipPtr& se, int i);
    void ReviveMember(int i, int value);

public:
    // ---- dungeons: exploration inside the director (world/) ----
    // Entry, re-entry and exits (world/BattleManagerDungeon.cpp), room moves with the room view
    // (world/BattleManagerRooms.cpp), the backdrop of each room (world/BattleManagerBackdrop.cpp), the floor map
    // (world/BattleManagerFloorMap.cpp), room events, gates and encounters (world/BattleManagerEncounters.cpp),
    // room objects (world/BattleManagerRoomObjects.cpp), what acting on one does
    // (world/BattleManagerObjectActions.cpp) and the talk with one (world/BattleManagerTalk.cpp).
    std::shared_ptr<const DungeonObject> DUNGEONOBJ;  // every dungeon of the game
    Template ROOMPrefab{"RoomNode"};
    Ref<GameObject> UiMAPPANEL, UiFLOOR, UiROOM, UiStatus01, UiStatus02, UiStatus03, UiStatus04, UiFORCEEXIT,
        UiMAPALLBUTTON_LINE;
    Ref<Text> UiFLOORtext;
    Ref<GameObject> CURRENT_ROOMOBJ, TOUCHROOM;  // the current room's node; the node tapped last
    std::vector<Ref<GameObject>> ROOMNEARNEARs, MAPROOMs;
    int PREV_FLOOR = 0;
    DUN::EROOMID PREV_ROOMID = DUN::EROOMID::NOTHING;
    DUN::EWAY PREV_WAY = DUN::EWAY::NORTH_WEST;  // the reverse of the last link drawn; stairs move along it
    DUN::EWAY MOVEPOS = DUN::EWAY::EAST, PREVPOS = DUN::EWAY::EAST;  // the side the party stands on
    bool PREVTURN = false, CTURN = false;
    int STEPCOUNT = 0;      // steps since the last random battle
    int totalstep = 0;      // steps since the last strange gate
    int SUDDENGATE_LV = 0;  // 0: no strange gates
    int connectcount = 0;
    bool NoTimeMOVE = false, PREV_KAIDAN_FLG = false, DUNGEON_LOAD = false, DungeonStartSaveCancelFlg = false;
    bool DUNGEON_LIFE_TIME_UP_FLG = false, DUNGEON_RESTART = false, RESUME_FLG = false;
    bool DUNGEON_LOAD_EVENT_CANCEL = false, MAPTWEENFLG = false;
    int MAPRESUME_CURRENT_FLOOR = 0;
    DUN::EROOMID MAPRESUME_CURRENT_ROOM = DUN::EROOMID::NOTHING;
    AudioClipPtr DMOVESE, KAIDANSE, MoveSE;
    AudioClipPtr BATTLEBGM;  // the battle music inside this dungeon

    // Entry, exits and the status strip (world/BattleManagerDungeon.cpp).
    // Sets the exploration screen up (playcut: entered by the cut's dungeon step) and fades it in.
    void AwakeDungeon(bool playcut);
    Routine FadeDUNGEON(bool playcut);
    void D_EVENT_Exit();
    void D_EVENT_Exit_Discover();
    Routine CoGoExit(float wait);
    void TouchForceExit();
    void SetDungeonStatusUI();
    void ResetDungeonStatusUI();
    Routine FadeUiDATETIME();
    Routine FadeOutUiDATETIME();
    Routine FadeFLOOR(float wait);
    Routine FadeROOMNAME(std::string name, bool fade);
    Routine PlayKaidanSE(int step);
    // The room move's own sound, once (an animation's event may ask for it).
    Routine SEPlayMove();
    void PlayRoomSelect();
    // The follower bird keeps to the party, or stays put while a menu covers the dungeon.
    void SwitchDTORIChase(bool flg);
    // Small pieces of exploration (world/BattleManagerDungeonParts.cpp): the panel's fade out, the talk's
    // short wait, the marker on the first object, the list entries' refresh and the missions shortcut.
    Routine FadeDungeonUI();
    Routine CowaitTalk();
    Routine ShowTargetFX(float wait);
    void D_SET_SELECTABLEBUTTONs_UI_SELECT();
    void TouchMissionShortCut();
    void TouchObject() {}
    void HideRoomOBJ() {}
    // The room of the dungeon the party stands in, or null.
    const DUN::Room* CurrentRoom() const;
    // Room moves and the room view (world/BattleManagerRooms.cpp).
    // OpenRoom's arguments: the room, whether this is the dungeon's first room, the way of travel, whether the
    // move leaves the dungeon, and for stairs the stairs' slot, the arrival slot and a turn on arrival.
    struct RoomMove {
        DUN::EDUNGEONID did = DUN::EDUNGEONID::NOTHING;
        int f = 0;
        DUN::EROOMID rid = DUN::EROOMID::NOTHING;
        bool startflg = false;
        DUN::EWAY reway = DUN::EWAY::EAST;
        bool exitflg = false;
        EPOS kaidanpos = EPOS::NONE;
        EPOS kaidanMOVEPOS = EPOS::FW_CENTER;
        bool kaidanMOVETURN = false;
    };
    void OpenRoom(const RoomMove& m);
    Routine MoveRoom(bool turn, RoomMove m, bool nextroomfieldflg);
    Routine DrawMapAndRoom(bool startflg, float wait);
    Routine ClearROOMs();
    Routine WaitRoomOpen(float wait);
    bool GetRoomFieldFLG(int f, DUN::EROOMID rid) const;
    // The room's backdrop (world/BattleManagerBackdrop.cpp).
    void UpdateEnv(bool firstflg, bool fieldflg);
    void OverWriteBG();
    // The floor map (world/BattleManagerFloorMap.cpp).
    void TouchMAP();
    void AutoOpenMap();
    Routine UpdateMAP();
    void SetMapTween() { MAPTWEENFLG = false; }
    void MakeMapMain();
    // Room events, gates and encounters (world/BattleManagerEncounters.cpp).
    bool IsEvent(CUT::ECUTID cid, bool nextflg, int nextfloor, DUN::EROOMID nextroomid);
    void CheckEvent(CUT::ECUTID cid, bool check_obj, bool confirm);
    bool CheckNextRoomisEventBattle(int nextfloor, DUN::EROOMID nextroomid);
    int IsGateBoss(int floor, DUN::EROOMID roomid);
    int IsGateBoss(const std::vector<DUN::RoomObj>& objs);
    // A random dungeon battle with one group of the room's own groups, or else of the dungeon's.
    Routine BattleDungeon(float wait, std::vector<EV::ENEMYIDPOSGROUP> DEGs, std::vector<EV::ENEMYIDPOSGROUP> OWGs);
    // The hand-over into a gate or boss fight the dialog confirmed (the waves are set already).
    void ConfirmBattle(float wait, bool gate, bool boss);

    // Room objects: their placement and removal, the selection and what a touch does
    // (world/BattleManagerRoomObjects.cpp).
    Ref<GameObject> SELECTABLEUI, OBJSELECTR, BOBJSELECT_L, BOBJSELECT_R, DSELECTEDICON, DTARGETFX, SELECTOBJECT;
    Ref<GameObject> EnviromentFX_NightParticle;
    Template SELECTABLEUI_BUTTON_prefab{"SelectableRoomObjectUI"}, DTARGETFXPrefab, SELECTABLEOBJFX, OpenFX,
        GATE_Prefab, WGATE_Prefab, SGATE_Prefab;
    std::vector<Ref<GameObject>> SELECTABLEUI_BUTTONs;
    int ROOMOBJsINDEX = 0, STORYINDEX = 0;
    bool disasterobjflg = false, showenmanagaer = false, BkFlip = false;
    DUN::ESTORYCATEGORY bkstorycate = DUN::ESTORYCATEGORY::NO;
    Quaternion BKTALKOBJROTATION, BKDCHARAROTATION;
    AudioClipPtr OPENSE, TRESURESE;
    enum class EDOOR { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, LEFTKABE = 4, RIGHTKABE = 5 };
    // Places the records' objects (and, for the room's own, its doors and walls); `disaster` adds to what is
    // placed already.
    void SetRoomObjects(const std::vector<DUN::RoomObj>& ROBJs, Ref<GameObject> rm, bool ow,
                        const RoomWays::DoorFlags& doors, bool fieldflg, bool disaster, int disasterid);

private:
    // SetRoomObjects's steps, in order; RoomObjectPlacement is one object being placed, with its record.
    struct RoomObjectPlacement;
    void PlaceDoorsAndWalls(const Ref<GameObject>& rm, const RoomWays::DoorFlags& doors);
    void CreateRoomObject(RoomObjectPlacement& p);        // the object and its manager's copy of the record
    void DressRoomObject(const RoomObjectPlacement& p);   // its shadow, light and effect
    void LayOutRoomObject(const RoomObjectPlacement& p);  // its fade-in, place, size and flip
    void EnlistRoomObject(const RoomObjectPlacement& p, int& number);
    void SetUpRoomObjectKind(const RoomObjectPlacement& p);  // through the table of the kinds' set-ups below
    void SetUpStairs(const RoomObjectPlacement& p);
    void SetUpGate(const RoomObjectPlacement& p);  // gates and the boss: their effect and disaster
    void SetUpObject(const RoomObjectPlacement& p);
    void SetUpSwitch(const RoomObjectPlacement& p);
    void SetUpTalk(const RoomObjectPlacement& p);  // the talking and checked kinds: their scripts and icon
    void SetUpCutSub(const RoomObjectPlacement& p);
    void SetUpShop(const RoomObjectPlacement& p);

public:
    void MakeDoor(EDOOR eDOOR);
    Routine ClearRoomObjects();
    void ShowRoomObjectsAgain();
    void D_OBJTARGET(bool roominfirstflg);
    void D_NEXT();
    void D_PREV();
    Routine WaitLockSelecter(float wait);
    void TouchActionDungeon(bool roominfirstflg);
    Routine SetTalkIcon(Ref<GameObject> obj, std::string iconmsg, std::string talkname,
                        CUT::ETALKFUKIDASHITYPE icontype);
    void SetSelectableFX(Ref<GameObject> obj);
    Routine PlayOPENSE();
    // What acting on a room object does, by its kind (world/BattleManagerObjectActions.cpp).
    Routine GoObj();
    Routine StartCheck();
    void TerminateCheck();
    Routine StartCheckSwitch();
    void SwitchON(const std::string& Msg);
    void CheckLinkButton();
    Routine StartGate(std::vector<EV::ENEMYIDPOSGROUP> egs);
    Routine StartBOSS(std::vector<EV::ENEMYIDPOSGROUP> egs);
    Routine StartCheckNavi(bool missions);
    // Asks whether to go to the town event `eventid` (a resume point of the story).
    void ResumeDungeon(int eventid, CUT::ECUTID cid);
    // The mission-start banner of a line's cut, which becomes cleared.
    void MissionStart(CUT::ECUTID cut);
    // Talk with the selected object: its start, one line, the next line, the end (world/BattleManagerTalk.cpp).
    void StartObjectTalk();
    Routine StartTalk();
    void NextTalk();
    void EndTalk();
    void FlipTalk(Ref<GameObject> obj);

private:
    // Helpers of the encounters, room objects, floor map and room view (world/BattleManagerEncounters.cpp,
    // world/BattleManagerRoomObjects.cpp, world/BattleManagerFloorMap.cpp, world/BattleManagerRooms.cpp).
    bool IsGateBossPlaced() const;
    bool PartyHas(int id) const;
    void OpenMapPanel(bool sound);
    void ShowRoomView(const DUN::Room& r, bool startflg);
    bool RollEncounter(const DUN::Room& r, bool startflg, bool eventNow);

public:
    // ---- the chase (chase/BattleManagerChase.cpp) ----
    // The motorbike chase a cut scene's step runs inside the director.
    bool MOBILEFADE_FLG = false;  // a parry is being played out
    bool FADE_FLG = false;        // the cinematic bars are in
    std::shared_ptr<Sprite> MobileBattleWindow, MobileBattleWindowBase;
    // The step's start: the shake's end, the stage's slide (then SetShootChase), the step's wait, the wipe and
    // the first wave.
    Routine CoMobileShooting(CUT::Behavior b);
    // The bike panel, the driver, its companions, the vessel and the borrowed bottom bar for the chase.
    void SetShootChase();
    // The next wave's enemies, each flying its script, with the wave banner and counter.
    void SetShootingEnemyAndWaveStart();
    // Started once per cleared wave: the next wave, or the win after the last.
    Routine RestartMobile();
    Routine WinMobile();
    // The result panel's close: the driver goes back to its cut-scene slot.
    void ReverseMobileToCut();
    // The refusals of the soul-ability and title buttons, and of escape, while a chase runs.
    Routine MobileError();
    Routine CoEscapeErrorMobile();

private:
    bool chaseSetUp_ = false;  // SetShootChase has run for the running chase

public:
};

// The event's copy as the town builds it under its battle canvas: the root (with the backdrop), the stage,
// the battle canvas with its panels and buttons, and the director on the object "BattleManager".
// Creation runs when the copy is complete. Returns the copy's root.
Ref<GameObject> MakeBattleManager(Transform* parent = nullptr);
