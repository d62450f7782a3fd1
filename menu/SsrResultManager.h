#pragma once
// One sync-rate row of the result panel: a party member wearing a soul driver, how far its rate rises from
// the battle, the count-up of the shown rate, the NEW BONUS caption, and the over-sync reward of a driver
// already at 100 percent.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Status;

class SsrResultManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "SyncRateResult";

    Ref<GameObject> GameManager, ItemManager, MainManager, BattleManager;
    Ref<Text> UiNAME;
    Ref<Image> UiICON, UiFACE, UiFACE_MASK;
    Ref<Slider> UiSYNCRATESlider;
    Ref<Text> UiTOTALSYNCRATE, UiADDRATE;
    Ref<GameObject> NEWBONUS;
    bool HIGH_FLG = false;  // a half-gain driver
    bool UP_FLG = false;    // the gain ring in ACCE_1
    // The face's and its mask's front sorting order (PARTYSEQ x 2 + 252); the mask's back is one less.
    int FaceSortingOrder = 0;

    void Awake() override;
    // Fills the row for member C and starts its gain with the battle's mean gain and EXP.
    void SetData(Ref<Status> C, float total, int exp);
    Routine CoSyncRateADD(float a, float e);

private:
    Ref<Status> member_;
    void ShowNewBonus(const std::string& caption);
};

// Registers the row's template (idempotent).
void RegisterSsrResultTemplate();
