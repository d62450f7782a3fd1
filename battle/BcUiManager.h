#pragma once
// The battle card of one actor (Status.BCUI points to it): face, name, level, HP and SP bars that step to
// the numbers written into the card, five action-point marks, the storage and ability buttons, the buff
// panel, the reload prompt and the soul-drive countdown. The card only shows; the director, the action
// runners and the card layer write HP, SP, SELECT, SELECTED, SELECTADD and SDCOUNT.
#include <memory>
#include <string>
#include <vector>

#include "battle/records/ESELECTADD.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

class AudioSource;
class Canvas;
class ParticleSystem;
class Slider;
class SpriteRenderer;
class Text;
struct CData;

// One action-point mark: its frame and its lit image (with a shine).
class SelectManager : public Behaviour {
public:
    Ref<GameObject> BASE, SELECT;
    void SETselect(bool flg);
    void SETselected(bool flg);  // true: used (dim, no shine); false: ready
    void SETTurnStart();
};

// The "AP UP!" caption of an earned point.
class SelectAddBaseManager : public Behaviour {
public:
    Ref<Text> AP, DATA;
    void SetMaterial(ESELECTADD eSELECTADD, Ref<GameObject> gamemanager);
};

class BcUiManager : public Behaviour {
public:
    // The child holding the soul drive's tag and clock, laid by the director where the bands leave room.
    static constexpr const char* kDriveStrip = "UiSDSTRIP";
    // ---- links and identity ----
    Ref<GameObject> battleManager, GameManager;
    Ref<AudioSource> audioSource;
    int SEQ = 0;
    bool FLG = false;  // a party card

    // ---- texts, bars and their targets ----
    Ref<Text> UiNAME, UiLV, UiHP, UiMAXHP, UiSP, UiMAXSP, UiINFO, UiReciveAddData;
    Ref<Slider> UiHPSLIDER, UiSPSLIDER;
    int HP = 0, SP = 0;
    bool HPflg = false, SPflg = false;

    // ---- action-point marks ----
    Ref<GameObject> S1, S2, S3, S4, S5;
    Ref<GameObject> S1fx, S2fx, S3fx, S4fx, S5fx, SADD1fx, SADD2fx, SADD3fx, SADD4fx, SADD5fx;
    std::vector<Ref<GameObject>> Ss, Sfxs, SADDfxs;
    int SELECT = 0, SELECTED = 0, SELECTADD = 0;
    Template ADDSTARTFX_STRINGPrefab, ADDSTARTFXPrefab, ADDFXPrefab;
    Ref<GameObject> addstringfx, addstartfx, addfx;
    AudioClipPtr STARTFXSE, ADDFXSE;
    Template CHARGEFROMFXPrefab, CHARGETOFXPrefab, CHARGEFXPrefab;
    Ref<GameObject> CHARGEFROMFX, CHARGETOFX, CHARGEFX;
    AudioClipPtr CHARGEFXSE;

    // ---- deck, reload, storage and ability ----
    Ref<GameObject> UiDECK, TOUCHRELOADFX, RELOADFX, RELOADZEROFX;
    bool RELOADFLG = false;
    Ref<GameObject> UiSTORAGE;
    int MAXBS = 0;
    Ref<GameObject> ITEM_ICON;
    Ref<Text> ITEM_LABEL, ITEM_TEXT;
    Ref<GameObject> UiABI;
    Ref<Text> ABI_LABEL, ABI_TEXT;
    Ref<GameObject> UiABIFOCUS;
    Ref<Text> UiSTORAGECOUNT;  // the storage button's count
    Ref<GameObject> UITAPTOUSE, UITAPTOUSE_TOUCHPANEL, UiCHARAPANEL;
    bool STORAGE_FLG = false;

    // ---- buff panel and soul drive ----
    Ref<GameObject> UiBUFFDEBUFFPANEL;
    Ref<Text> UiBUFFDEBUFFPANEL_TEXT;
    int SDCOUNT = 0;
    bool SDflg = false;
    Ref<GameObject> UiSDCOUNTDOWN, UiSOULDRIVETEXT, UiSELECT;

    // ---- parts others toggle ----
    Ref<GameObject> UiFACE, Select, UiAP, UiBCUILINE, UiSTORAGEBASE, UiSPDECKBASE;

    void Awake() override;
    void Update() override;

    void SetSEQ();
    void SetBS(int bs, bool init);
    void ChangeAbiLabel(bool flag);
    void ChangeItemLabel(bool flag);
    void SetUSE(bool flag);
    void TouchAbi();
    void ShowArts();
    void ShowBUFFDEBUFF();
    void CloseBUFFDEBUFF();
    void StartTurn();
    void UpdateSELECT();
    Routine UpdateSELECT_RESET();
    void UpdateSELECTADD(bool up, Vector3 SBpos, ESELECTADD eSELECTADD);
    void StopSADDfx();
    void StartCharge(Ref<GameObject> FromObj, Vector3 FromPos, Ref<GameObject> ToObj, Vector3 ToPos);
    void PlayRELOADZERO();
    void PlayRELOADING();
    void StopRELOADING();
    void PlayTOUCHRELOAD();
    void StopTOUCHRELOAD();
    Routine SDCountDown();

    Routine HPTween();
    Routine SPTween();
    Routine ADDFX(Vector3 SBpos, Vector3 to, Ref<GameObject> fx, ESELECTADD eSELECTADD, int sorting);

    // Fills a party card as the set-up does: name, face, level, bar maxima, both bars at 0, then the
    // targets so the bars count up when the battle opens.
    void Fill(const CData& record, int select);
};

// One party card (template "BcUi"), 340 x 290 units.
Ref<GameObject> MakeBcUi(Transform* parent = nullptr);
