#pragma once
// The director of one town event. Only the battle's item storage is declared so far.
#include <memory>
#include <string>
#include <vector>

#include "cutscenes/records/Behavior.h"
#include "cutscenes/records/CutScene.h"
#include "cutscenes/CutStepTable.h"
#include "cutscenes/CutTalk.h"
#include "cutscenes/records/EENVIROMENTFX.h"
#include "cutscenes/records/ObjList.h"
#include "dialogs/records/ECONFIRM.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/LightType.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "world/records/Dungeon.h"
#include "world/records/EROOMID.h"

struct CData;
class CutSceneObject;

class BattleManager : public Behaviour {
public:
    Ref<GameObject> ItemStorage;  // the battle's item storage window while it exists

    // Cut-scene interpreter (BattleManagerCutScene.cpp)
    // ---- the playing cut ----
    std::shared_ptr<const CutSceneObject> CUTOBJ;  // every cut scene of the game
    CUT::CutScene CUTDATA;                         // the playing copy of the main cut
    int BehaviorIndex = 0;                         // the next step of CUTDATA to play
    int BehaviorIndexBK = 0;                       // where the cut goes on after a battle or the chase
    bool BehaviorWait = false;                     // a timed wait runs: taps do nothing
    bool CUTNOW = false;                           // a step has been played and the cut has not handed over
    bool CUTSUB_FLG = false;                       // a sub cut over a dungeon plays
    CUT::CutScene CUTDATASUB;
    int SubBehaviorIndex = 0;
    std::vector<CUT::ObjList> OBJLISTs;            // the live cut objects
    bool DUNGEONFLG = false;                       // exploration of the cut's dungeon runs
    bool DUNGEONTALK = false;                      // a room object's talk runs
    int TALKINDEX = 0;
    bool MobileShootingFLG = false;
    bool soulcageobjdeleteflg = false;
    bool MINIMALFLG = false;                       // compact stage layout
    bool OpeningFLG_8 = false;                     // the opening credits run
    float ADJUSTPOSY = 0.0f;                       // the scene's vertical offset
    CutStepTable CutSteps = CutStepTable::Default();  // what each step kind does

    // ---- the cut's scene parts (built by MakeCutSceneStage) ----
    Template Fukidashi{"Fukidashi"};               // the talk balloon template
    Ref<GameObject> ActiveFukidashi, PrevFukidashi;
    Ref<GameObject> UiNEXTCUT;                     // the full-screen tap area that continues the cut
    Ref<GameObject> EventButton, SkipButton;
    Ref<GameObject> CUTINFO;                       // the cut caption (CutInfoManager)
    Ref<GameObject> CUTFADE;                       // the full-screen cover that ends a cut
    Ref<GameObject> MainTitle;                     // the event title label
    Ref<GameObject> RAINFX, RAINMOBILEFX;
    Ref<GameObject> SceneCanvas;                   // the stage root with the backdrop (BcManager)
    Ref<GameObject> AREALIGHT;
    Ref<GameObject> EnviromentFX_SMOKE, EnviromentFX_SMOKE_DARKBLUE, EnviromentFX_SMOKE_SNOW,
        EnviromentFX_SMOKE_FLAME, EnviromentFX_SMOKE_PARPLE, EnviromentFX_SMOKE_VOLT;
    CUT::EENVIROMENTFX ENVIROMENTFX_STATE = CUT::EENVIROMENTFX::NONE;
    Ref<AudioSource> audioSource;                  // the director's own effects
    AudioClipPtr CUTTALKSE;

    // ---- cut objects ----
    Ref<GameObject> DCHARA;                        // the main character
    Ref<GameObject> DTORI, DTORI_SH;               // the vessel and its shadow
    Ref<GameObject> UTSUWASOUL, SOUL;              // the soul shown on the vessel
    Vector3 SOULPOS;
    std::vector<Ref<GameObject>> C_SHADOWs;
    Ref<GameObject> BikeDash;
    std::string ReadyMotion = "READY";             // the idle trigger of the area
    Template ShadowPrefab{"CutShadow"};
    Template BikeDashPrefab{"CutBikeDash"};
    Template SoulPrefab{"CutSoul"};
    std::shared_ptr<Material> DIFFUSE;             // the lit sprite material
    Vector3 BKCUTDCHARA_POS;
    Quaternion BKCUTDCHARA_ROTATE;

    // ---- the dungeon, as far as the cut reads it ----
    std::shared_ptr<const DUN::Dungeon> DUNGEONDATA;
    int CURRENT_FLOOR = 0;
    DUN::EROOMID CURRENT_ROOMID = DUN::EROOMID::NOTHING;

    // ---- entry, loop, skip and waits ----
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

    // ---- staging routines ----
    void UpdateEnvCut(CUT::Behavior b, bool firstflg, bool nochagebg);
    Ref<::Light> SetLight(Ref<GameObject> obj, Vector3 pos, float inte, float range, Color color, std::string tag,
                          Quaternion rotation, LightType type, bool riderflg);
    void SetEnviromentFX(CUT::EENVIROMENTFX eENVIROMENTFX);
    void SetTalk(CutTalk talk);
    Ref<GameObject> GetObj(const CUT::Behavior& b);
    Ref<GameObject> GetObjSh(const CUT::Behavior& b);
    std::shared_ptr<CData> GetCData(const CUT::Behavior& b);
    void GetItems(int id, std::vector<ITEM::ItemMonoRef> items, float wait, bool showmessage, int slot,
                  bool equipabi, std::string cname);
    Routine CoAnten(float DURATION, float DURATION_SUB);
    Routine CoMeiten(float DURATION, float DURATION_SUB);
    Routine CoAntenNoBehavior(float DURATION, float DURATION_SUB);
    Routine CoMeitenNoBehavior(float DURATION, float DURATION_SUB);
    Routine CoPlayPAN(CUT::Behavior b);
    Routine CoCutsubpos(CUT::Behavior b);

    // ---- director facilities the cut calls (logged no-ops in BattleManagerStubs.cpp until the director) ----
    void LocKButton(bool FLG);
    void SetAnimation(Ref<GameObject> C, bool riderflg, bool enemy, std::string enemyid, bool altanation);
    Routine WaitAnimate(Ref<GameObject> obj, std::string trig, float wait);
    Routine Fade(Ref<GameObject> C, int DURATION, float DURATION_SUB, Ref<GameObject> sh);
    void ShakeCamera(float dur, float str, int vib);
    Routine CoPPS(float wait);
    void AddTutorial(std::vector<ECONFIRM> es);
    Routine Terminate(float wait, bool dungenflg);
    void ShowCredit(std::vector<CUT::TextScript> scripts);
    void ShowEndCredit(std::vector<CUT::TextScript> scripts);

private:
    // The cut's own bookkeeping.
    void PlayFirstRun();
    void RunSteps(CUT::CutScene& cut, int& index);
    void ForceSteps(CUT::CutScene& cut, int& index);
    void ShowCutObjectsAgain();
    Routine CoverFade(float from, float to, float duration, float delay);
    bool cutEnding_ = false;  // the cut has started its end; a second end is refused
};
