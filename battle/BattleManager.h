#pragma once
// The director of one town event, on the object "BattleManager" inside the event's copy. It lives exactly
// as long as its event: creation links it to the long-lived managers, borrows the main menu's bottom
// buttons and clock, and starts either the cut-scene interpreter or the battle set-up; Terminate (a cut
// scene or dungeon ends) hands back to the town and destroys the copy. Its operations are spread over
// source files by concern (BattleManager.cpp creation and end, BattleManagerLock.cpp the input lock,
// BattleManagerMessage.cpp banners, fades, skins and tutorials, ...).
#include <memory>
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "battle/records/Pos.h"
#include "battle/records/TARGETLIST.h"
#include "cutscenes/records/CutScene.h"
#include "dialogs/records/ECONFIRM.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "items/records/DROPITEM.h"
#include "shell/records/EFADETYPE.h"
#include "shell/records/ESE.h"

class AudioSource;
class GameManager;
class MainManager;
class CityManager;
class CharaManager;
class SoulData;
class Sprite;
class Text;

class BattleManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "BattleManager";

    // ---- links to the long-lived managers, set at creation ----
    Ref<GameObject> GameManager, MainManager, CityManager, CharaManager, ItemManager, CanvasLOG;
    Pos pos;
    Ref<AudioSource> audioSource;

    // ---- actors, targets and turn state ----
    std::vector<Ref<GameObject>> BCHARs;        // party actors; index = PARTYSEQ
    std::vector<Ref<GameObject>> BCHARENEMYs;   // enemy actors of the current wave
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
    Ref<GameObject> SceneCanvas;  // the battle canvas; its canvas group is the input lock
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

    // Creation: runs once when the event's copy is built (its eleven steps, in order).
    void Awake() override;
    // Whatever ends the director, the game leaves slow motion.
    void OnDestroy() override;

    // Ends a cut scene or a dungeon and returns to the town (or to the save-slot screen after the story).
    Routine Terminate(float wait, bool dungenflg);
    void TouchLogButton();
    void RetrunLog() {}

    // ---- input lock and timed release ----
    void SceneLock();
    Routine SceneWaitOpen(float w, bool spOpenflg, int seq, bool cutsubend = false, bool turnprogress = false);
    void SceneOpen(float wait);
    void LocKButton(bool FLG);

    // ---- banners ----
    struct MessageOptions {  // ShowMessage's optional arguments, with their defaults
        bool union_ = false;
        float wait = 0;
        bool abi = false, item = false;
        Ref<GameObject> sb;
        bool GET = false, MEMORY = false;
        int MEMORYCOUNT = 0;
        bool link = false, info = false, up = false, mission = false;
        std::shared_ptr<Sprite> icon, iconsub, iconR, iconL;
    };
    void ShowMessage(const std::string& msg, const MessageOptions& options);
    void ShowMessage(const std::string& msg) { ShowMessage(msg, MessageOptions{}); }
    void ShowMessageE(const std::string& msg, bool union_ = false, float wait = 0, bool abi = false, bool item = false,
                      Ref<GameObject> sb = {});
    Routine PlayMessageSE(ESE ese);

    // ---- fades, tags, skins and triggers ----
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

    // ---- the hit counter ----
    void ShowHitCounter(int hit, int dmg, bool last, float math, bool link);

    // ---- battle set-up ----
    Routine AwakeBattle();
    // One card per party member along the bottom of the battle canvas, bars counting up from 0.
    void ShowPartyCards();

    // ---- the bottom bar and the cards' buttons after a release (targetflg keeps the target buttons off) ----
    void LockStorageButton(bool FLG, int seq, bool targetflg);

    // Cut-scene interpreter (BattleManagerCutScene.cpp)
    void AwakeCutScene();
};

// The event's copy as the town builds it under its battle canvas: the root (with the backdrop), the stage,
// the battle canvas with its panels and buttons, and the director on the object "BattleManager".
// Creation runs when the copy is complete. Returns the copy's root.
Ref<GameObject> MakeBattleManager(Transform* parent = nullptr);
