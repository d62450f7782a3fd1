#pragma once
// A party member's card on the main menu: face, name, HP, SP and EXP bars that catch up with their targets
// in steps, the five stats as labels, the eight equipment-slot buttons (gear and skills) with their dimming
// while a slot is open, a status button, the reserve-swap button and the item-use touch panel. The menu
// moves it about; a dummy card stands in for a missing member and takes no touches.
//   McUiManager.cpp          the card: bars, moves, dimming, labels, the dungeon strip
//   McUiManagerTouch.cpp     slot, status and swap touches, item use
//   McUiManagerTemplate.cpp  the card template "McUi"
#include <cstdint>
#include <memory>
#include <string>

#include "battle/records/CData.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "items/records/ItemData.h"
#include "menu/records/EquipMenu.h"

class Image;
class Slider;
class Sprite;
class Text;
class MainManager;
class GameManager;

class McUiManager : public Behaviour {
public:
    using EquipMenu = MAIN::EquipMenu;
    static constexpr float kStorageDrop = 343;  // how far an open storage lowers the card

    // ---- identity ----
    int SEQ = 0;  // the party position, the same as its character's PARTYSEQ; a dummy's index
    int ID = 0;   // the character's ID
    std::shared_ptr<CData> C;
    bool FLG = true;  // party side: only the wording of the log line at HP 0
    bool DummyFLG = false;

    // ---- bars ----
    Ref<Slider> UiHPSLIDER, UiSPSLIDER, UiEXPSLIDER;
    int HP = 0, SP = 0, EXP = 0;  // the targets the bars catch up with
    bool HPflg = false, SPflg = false, EXPflg = false;
    int MAXHP = 0, MAXSP = 0;  // the maxima with equipment
    bool ChangeEquip = false;  // in an equipment state the HP bar starts no catch-up

    // ---- texts ----
    Ref<Text> UiNAME, UiHP, UiMAXHP, UiSP, UiMAXSP, UiEXP, UiATK, UiDEF, UiPSY, UiTEC, UiSPD;
    Ref<Image> UiFACE;

    // ---- slot buttons, each with an ItemButtonManager and a canvas group ----
    Ref<GameObject> B_WEAPON_M, B_WEAPON_S, B_ARMOR_A, B_ARMOR_B, B_ACCE_1, B_ACCE_2;  // the gear group
    Ref<GameObject> B_SOULFLOW, B_UNION;                                               // the skill group
    Ref<GameObject> T_GEAR, L_GEAR, T_SKILL, L_SKILL;
    Ref<GameObject> UiSTATUSBUTTON;
    std::int64_t SELECTUID = 0;  // the item of the slot last opened from this card

    // ---- frame ----
    Ref<Image> Line, Base;
    std::shared_ptr<Sprite> LongViewLine, LongViewBase, ShortViewLine, ShortViewBase;
    Ref<GameObject> StatusCanvas;  // the name and the HP bar
    Ref<GameObject> HideCanvas;    // the lower, expandable part with the slot buttons
    Vector3 UiEXPSLIDER_POSBK, UiNAME_POSBK, UiHPSLIDER_POSBK, UiSPSLIDER_POSBK;

    // ---- reserve swap ----
    Ref<GameObject> UiCHANGE;
    Ref<GameObject> Allow;  // turned while this card's wide view is open

    // ---- status labels ----
    Template UiStatusLabelPrefab{"StatusLabel"};
    Ref<GameObject> StatusLabelPanel;

    // ---- item use ----
    Ref<GameObject> UiTOUCH, UiTOUCHUSEPANEL;
    Ref<Text> UiTouchTEXT;
    Ref<GameObject> BITEMUSE;  // the balloons' anchor
    Template FukidashiPrefab{"Fukidashi"};
    Ref<GameObject> Fukidashi;
    bool UnionNewOrUpFLG = false;

    Ref<GameObject> mainManager, GameManager;

    void Awake() override;
    void Update() override;

    void SetDummy();
    void SetStatusLabel();
    void HPSet();
    void AllowChange(bool flg);
    void FadeButton(EquipMenu m);
    void FadeInButton();
    void SetDungeon(Ref<GameObject> panel);
    void ResetDungeon();

    // ---- moves (instant; the seq arguments are not read) ----
    void Down();
    void Up(bool reserveflg);
    void DownStorage(int seq);
    void UpStorage(int seq);
    void DownWindowDungeon(int seq);
    void Left();
    void Right();
    // Placed at once; its buttons undim.
    void DefaultEquip(float x, float y, float z);

    // ---- touches (McUiManagerTouch.cpp) ----
    void TouchEquip_MW();
    void TouchEquip_SW();
    void TouchEquip_AR1();
    void TouchEquip_AR2();
    void TouchEquip_AC1();
    void TouchEquip_AC2();
    void TouchEquip_SF();
    void TouchEquip_UN();
    void TouchStatus();
    void TouchChange();
    void ReShowEquip(EquipMenu menu);
    void TouchItemUse();
    // Blocks item touches on every card for `wait` s (run on the menu).
    static Routine WaitTouchItemUse(Ref<::MainManager> menu, float wait);
    void UseSkillBook(ITEM::ItemData item, std::string msg);
    void UseAbilityBonus(ITEM::ItemData item, std::string msg);
    void UseStatusUp(std::string msg);

    // The slot button of a slot (none for the status sheet and the vessel's slots).
    Ref<GameObject> SlotButton(EquipMenu m) const;

    Routine HPTween();
    Routine SPTween();
    Routine EXPTween();

private:
    Routine CoUp();
    void TouchSlot(EquipMenu m, const char* slotWord);
    void OpenBalloon(const std::string& msg, ITEM::ItemData item, bool statusUp);
    ::MainManager* Menu() const;
    ::GameManager* Shell() const;
    std::string Word(const std::string& key) const;
};

// The card template "McUi".
Ref<GameObject> MakeMcUi();
