#pragma once
// The bike panel of the chase: three weapon buttons (hand gun, slash, psy flame) with their ammunition texts
// and reload bars, the shot button, four steering buttons (accelerate, brake, rise, sink) and the stability
// label, with the same controls on the keyboard. It chooses the weapon, fires it while the shot button is
// held and turns the held steering buttons into the driver's steering target. Set up the first time it is
// shown.
#include <string>

#include "chase/records/ESHOTTYPE.h"
#include "chase/rules/ShotDamage.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class Slider;
class Text;

class BikeUIManager : public Behaviour {
public:
    Ref<GameObject> BattleManager, GameManager;
    Ref<GameObject> BUTTON_AXEL, BUTTON_BREAK, BUTTON_OVER, BUTTON_UNDER;
    Ref<GameObject> BUTTON_A, BUTTON_A_FX, Abullettext, Areloadingbar;
    Ref<GameObject> BUTTON_B, BUTTON_B_FX, Bbullettext, Breloadingbar;
    Ref<GameObject> BUTTON_C, BUTTON_C_FX, Cbullettext, Creloadingbar;
    Ref<GameObject> BUTTON_TARGET, BUTTON_TARGET_FX;
    Ref<GameObject> DCHARA;
    bool shooting = false, overing = false, undering = false, axeling = false, breaking = false;
    Ref<GameObject> BUTTON_SHOT, BUTTON_SHOT_FX, BUTTON_AXEL_FX, BUTTON_BREAK_FX, BUTTON_OVER_FX, BUTTON_UNDER_FX;
    Ref<Text> UiSTABILITYtext;
    bool TapAWaitFLG = false, TapBWaitFLG = false, TapCWaitFLG = false;
    bool SLASH_DEFLECTMODE = false;
    int ATK = 0, DEF = 0, PSY = 0, TEC = 0, SPD = 0;

    // The panel's first showing sets it up; later showings keep what it had.
    void OnEnable() override;
    void SetUp();
    void Update() override;

    void TapA();
    void TapB();
    void TapC();
    void TapShotDown();
    void TapShotUp();
    void TapAxelDown();
    void TapAxelUp();
    void TapBreakDown();
    void TapBreakUp();
    void TapOverDown();
    void TapOverUp();
    void TapUnderDown();
    void TapUnderUp();
    void TapAForceCancel();
    void TapBForceCancel();
    void TapCForceCancel();
    void SwitchWeapon(bool switchflg, ESHOTTYPE type, Ref<GameObject> button, Ref<GameObject> fx, bool forcecxl);
    Routine CoTapAWait();
    Routine CoTapBWait();
    Routine CoTapCWait();
    // The cinematic bars leave `wait` s after a shot press, when they are in.
    Routine MobileFade(float wait, bool Cut);

    // The panel's stats as the hit rules read them.
    BikePanelStats Stats() const { return {ATK, DEF, PSY, TEC, SPD}; }
    // The win and the driver's fall: the seven buttons take no more touches, their effects stop and the held
    // flags clear.
    void LockButtons();
    // An ammunition text and a reload bar.
    static void SetText(Ref<GameObject> holder, const std::string& text);
    static void ShowBar(Ref<GameObject> bar, bool on, float max = 0, float value = 0);

private:
    void Hold(bool& flag, Ref<GameObject> fx, bool on);
    void Paint(Ref<GameObject> button, Color color);
    void ReadKeys();
    bool setUp_ = false;
};

// The panel over the battle canvas, hidden; its buttons call the panel's handlers on press and release.
Ref<GameObject> MakeBikeUIManager(Transform* parent);
