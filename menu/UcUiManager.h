#pragma once
// The vessel's card on the main menu: the vessel button, four soul-core buttons and the soul-flow button
// (live only once the save record has unlocked them), the soul gauge and the play time. It follows the
// party cards' choreography: collapsed in the story state, expanded in the equipment states.
#include <memory>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "menu/records/EquipMenu.h"

class GameManager;
class Image;
class MainManager;
class Slider;
class SoulData;
class Sprite;
class Text;

class UcUiManager : public Behaviour {
public:
    using EquipMenu = MAIN::EquipMenu;
    static constexpr float kStorageDrop = 343;
    static constexpr float kLockedAlpha = 0.3f;

    int ID = 0;  // the vessel's id (SoulData.ID)

    // ---- buttons, each with an ItemButtonManager and a canvas group ----
    Ref<GameObject> B_UTSUWA, B_SOULBIT1, B_SOULBIT2, B_SOULBIT3, B_SOULBIT4, B_SOULBIT5;
    Ref<GameObject> T_UTSUWA, L_UTSUWA, T_GEAR, L_GEAR;

    // ---- frame ----
    Ref<Image> Line, Base;
    std::shared_ptr<Sprite> LongViewLine, LongViewBase, ShortViewLine, ShortViewBase;
    std::shared_ptr<Sprite> LongWideViewLine, LongWideViewBase, ShorWidetViewLine, ShorWidetViewBase;
    std::shared_ptr<Sprite> LongLine, LongBase, ShortLine, ShortBase;  // the chosen set
    Ref<GameObject> HideCanvas;

    // ---- the soul gauge and the play time ----
    Ref<GameObject> UTSUWA;  // carries the gauge's numbers (UtsuwaManager)
    Ref<Text> UiSOULMAX;     // "soul/ max"
    Ref<Slider> UiSOULSLIDER;
    Ref<Text> UiPLAYTIME;
    Ref<GameObject> UiVEHICLE;  // the vessel's figure, higher on the collapsed card
    Ref<Text> UiNAME;
    Vector3 UiSOULNAME_POSBK, UiSOULSLIDER_POSBK;

    Ref<GameObject> GameManager, charaManager, mainManager, itemManager;

    void Awake() override;

    void SetLineBase(bool wf);
    void SetPlayTime();
    void FadeButton(EquipMenu m);
    void FadeInButton(bool first);

    // ---- touches ----
    void TouchUT();
    void TouchSB1();
    void TouchSB2();
    void TouchSB3();
    void TouchSB4();
    void TouchSB5();
    void Touch();

    // ---- moves (instant) ----
    void Down();
    void Up();
    void DownStorage();
    void UpStorage();
    void DownWindowDungeon();
    void UpWindowDungeon();
    void Left(float x, float y, float z);
    void LeftAway();
    void SetDungeon(Ref<GameObject> panel);
    void ResetDungeon();

    // The button of a vessel slot (none for any other slot), and whether the record has unlocked it.
    Ref<GameObject> SlotButton(EquipMenu m) const;
    bool Unlocked(EquipMenu m) const;

private:
    Routine CoUp();
    void TouchSlot(EquipMenu m, const char* title, const char* sub, bool lookUp);
    ::MainManager* Menu() const;
    ::GameManager* Shell() const;
    ::SoulData* Record() const;
};

// The vessel card template "UcUi".
Ref<GameObject> MakeUcUi();
