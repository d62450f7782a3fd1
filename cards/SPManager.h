#pragma once
// One soul-bit card on screen: a party member's hand card, an enemy's hidden card, an art card, the invisible
// end marker of a hand, or a card view of a menu. It holds the card's kind, owner, selection and target, its
// overrides from the deck entry (the CardOverrides fields) and its working copy `Data` of the kind's record;
// it draws the face, flies into and out of its hand slot, pops its floating texts and plays its sounds.
#include <memory>
#include <string>

#include "cards/records/EFXPOS.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/KIND.h"
#include "cards/records/SoulPanel.h"
#include "cards/rules/CardWorkingCopy.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "items/records/ESOULABITYPE.h"

namespace ITEM {
struct ItemData;
}

class AudioSource;
class EventTrigger;
class Image;
class Sprite;
class Status;
class Text;
struct SoulPanelObject;

class SPManager : public Behaviour, public CardOverrides {
public:
    using ESPID = ::ESPID;
    using ESPSTATUS = ::ESPSTATUS;
    using KIND = ::KIND;
    using EFXPOS = ::EFXPOS;

    // The end marker's selection time: after every selected card, before every card not selected.
    static DateTime EndMarkerTime() { return DateTime(2998, 12, 31); }
    // A card face's text in 14 px letters on at most `lines` lines of its width, as CardFaceName lays it.
    static void SetFaceText(Text& text, const std::string& s, int lines);

    Ref<GameObject> battleManager, gameManager;
    std::shared_ptr<const SoulPanelObject> SPOBJ;
    Template UseEffect;
    Ref<GameObject> SelectedParticle;
    SoulPanel Data;
    Ref<AudioSource> audioSource;
    AudioClipPtr SeSelectSoulPanel, SeSelectOffSoulPanel, SeReciveSoulPanel, SeSoulChain, SeNoSP, SeChoiceSB;
    int ViewNo = 0;
    int BCharaID = 0;
    bool blnSelect = false;
    DateTime timeSelectedTime = DateTime::MaxValue();
    bool blnUsed = false;
    bool blnMatch = false;
    bool blnSC = false;
    bool TargetFlg = false;
    int TargetSeq = 0;
    Ref<Image> Image_TYPE;
    Ref<Text> txtLv, txtLvData;
    std::shared_ptr<Sprite> spriteQUIC, spriteHEAVY, spriteSOULFUL, spriteRANGE, spriteWISE, spriteBUFu, spriteOTD;
    float ChainStatusBonus = 1;
    Ref<GameObject> SoulUnionElementEffect;
    Template EEFFECT_ZERO;
    Ref<GameObject> SPBUFFDEBUFFEffect;
    Template EEFFECT_GURD, EEFFECT_DODGE, EEFFECT_PARRY, EEFFECT_YAKEDO, EEFFECT_KANDEN, EEFFECT_TOKETSU,
        EEFFECT_SOULWORM, EEFFECT_POISON;
    bool GURD_DODGE_FLG = false;
    int GURD_COUNT = 0;
    bool GURD_FLG = false;
    bool BREAK_FLG = false;
    bool StatusMenuFlg = false;
    bool TouchOKflg = true;
    Ref<Image> CENTER_3, TOP_L, FOOTER;
    ITEM::ESOULABITYPE ChoiceABIFLG = ITEM::ESOULABITYPE::NO;
    Template RangeEffect, LvUpEffect, LvMultiplyEffect, LvDownEffect, ChangeEffect;
    Ref<GameObject> ABIFX;
    bool UnionFromIDFLG = false;
    long long UID = 0;
    Ref<GameObject> SBFRONT, SBFRONT_DOWN, SBTYPEBACK;
    Ref<GameObject> TOUCHFX;
    std::shared_ptr<Sprite> spriteSBFRONT;
    Ref<GameObject> UiEN, UiSBNAME;
    bool ABILITY_BORN_SB = false;
    Template ABILITY_BORN_SBFXPrefab;
    Ref<GameObject> ABILITY_BORN_SBFX;
    bool DEBUFF_LOCK = false;
    Template UnionLvUpEffect;
    AudioClipPtr LvUpSE;
    bool TUTORIAL_LOCK_FLG = false;
    bool PETRO_FLG = false, PETRO_SUBFLG = false;
    bool DARK_FLG = false;
    Ref<GameObject> UiTUTORIAL_FOCUT;
    // The face's lettering while the cards have no art: the kind's name and its kind line.
    Ref<Text> UiFACENAME, UiFACEKIND;
    Template PETROFX, DARKFX;
    std::string SPBK;
    bool PopFLG = false;

    void Awake() override;

    // ---- set-up and face ----
    void SetSoulPanel(bool owchange, bool canceldesignunion, bool abiflg);
    void SetObject(bool owchange, bool abiflg);
    void SetSBDesign(bool canceluniondesign);
    Color GetColor(bool selected) const;
    Color GetDeathColor(bool dead) const;
    std::string GetDescription() const;
    void SetTutorialFocus(bool flg);
    void StopTutorialFocus();
    Routine CoShowName();
    void HideName();

    // ---- selection and use (cards/SPManagerSelection.cpp) ----
    // A menu view opens its description; a battle card toggles its selection within the action points.
    void TouchSoulPanel();
    // Deselects without giving the action point back (damage, debuffs, death).
    void TouchCancel();
    // Deselects and gives the action point back without redrawing the marks (a new wave).
    void TouchRestartCancel();
    void TouchSoulPanelUnion();
    // An enemy's card choice (a toggle), with its forced targets.
    void TouchSoulPanelEnemy();
    // Consumes the card: fade, break re-sort, hate; a guard card becomes its standing guard.
    void UsePanel(bool BREAK, bool ForceCancel);
    Routine ChainUsePanel();
    void SetPETRO(bool on);
    void SetDARK(bool on);
    void SetSkillType();
    void AddSkillPoint(int type, int point, float bonusSyncrate);
    void SetUnionEffectElement(int elm);
    void PlaySoulUnionEffect();
    void SEPlaySoulChain();
    // Switches the card's touch handler on or off.
    void SetTouch(bool on);

    // ---- item effects on the card (cards/SPManagerChoice.cpp) ----
    // The card's tap: applies the item while the storage's card choice is open, else selects.
    void Tap();
    // A tap while an item's card choice is open: applies the pending ability to this card, closes the choice.
    void Choice();
    // Changes the card by its pending ability (ChoiceABIFLG) with its presentation. `Count` cards change at
    // once (each sound quieter); `Memory`: a memory item applied to every matching card; `MItem`: the item.
    void ChoiceEffect(int Count, bool Memory, const ITEM::ItemData& MItem);
    // The effect under the card's owner, at its origin, playing.
    void CharaChoiceFX(const Template& effect);

    // ---- moves ----
    void RecivePanel(int Pno, bool firstflg);
    void RecivePanelUnion(int Pno, bool lvup);
    void AlignmentPanel(int Pno);
    Routine SCAlignmentPanel(int Pno);
    void OutPanel();
    void VisibleOff();
    void Remove();
    Routine WaitEventTriger(bool flg);

    // ---- floating texts ----
    Routine PanelMessagePOP(std::string message, Color colour, float wait, float adY);
    void PanelMessagePOPLAP(std::string msg, Color colour, bool lvup);
    void PanelMessagePOPLAP(std::string msg, Color colour, float wait);
    Routine PanelMessagePOPLVUP(std::string message, Color colour);
    void PlayLVUPFX();
    Routine CoflgPOP();
    Routine MathChainStatusBonus();
    void PlayBUFFDEBUFFEffect();

    // ---- sounds ----
    Routine SEPlaySelectSoulPanel();
    Routine SEPlaySelectOffSoulPanel();
    Routine SEPlayReciveSoulPanel();
    Routine SEPlayReciveSoulUnionPanel(float wait);
    Routine SEPlayNoSP();
    void AfterAction() {}

private:
    bool IsEnd() const { return eSPID == ESPID::END; }
    // The owner's battle state, on its own side's list; empty when there is none.
    Ref<Status> OwnerStatus() const;
    bool IsCounted() const;
    // A party card's slot x, or an enemy card's.
    float SlotX(int Pno) const;
    void PlayCardSound(const AudioClipPtr& clip, float factor);
    // An effect template's instance under the card at (0, 0, -100), played; empty for a template not made.
    Ref<GameObject> SpawnFaceEffect(const Template& t);
    // A floating text on the director's canvas at a world position.
    void Pop(const std::string& text, Color colour, Vector3 at, float width, int fontSize, bool statusCanvas);
    float Alpha() const;
    void SetAlpha(float a);
    Routine FadeAlpha(float to, float duration);
};

// The card template "SoulPanel": a 90 x 124 card with its backing, front frame, face layers, type mark, the
// two face texts, the name caption, the tutorial focus frame and the touch handler.
Ref<GameObject> MakeSPManager(Transform* parent = nullptr);
void RegisterSoulPanelTemplate();
