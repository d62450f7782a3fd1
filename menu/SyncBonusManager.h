#pragma once
// One row of a soul driver's sync-bonus list in the wide view: the reward (a list entry), the rate that
// opens it and its price in soul fragments, and the buy button; a taken bonus reads "CLOSED", an unreached
// one is dimmed, an over-sync bonus carries only its mark. The buy button asks through the dialog.
#include <memory>

#include "battle/records/CData.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "items/records/SyncBounus.h"

class Image;
class Text;

class SyncBonusManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "SyncRateBonus";

    Ref<GameObject> GameManager, ItemManager;
    std::shared_ptr<CData> C;  // the character the list is for
    Ref<GameObject> MCUI;      // that character's party card
    ITEM::SyncBounus syncBounus;
    Ref<GameObject> StatusWideView;
    Template ItemButtonPrefab{"ItemEquipButton"};
    Ref<GameObject> UiRatePanel, UiSFPanel, SFIcon, UiSFCheck, UiGetButton, UiGetMedal, UiOVERSYNCBONUS;
    Ref<Text> UiRate, UiSF, UiGet;
    Ref<Text> UiOVER;  // the over-sync mark's caption

    void Awake() override;
    // Fills the row: `rateflg` reached, `sfflg` affordable (not read), `opend` taken, `over` the rate is 100.
    void SetBonus(const ITEM::SyncBounus& syb, bool rateflg, bool sfflg, bool opend, Ref<GameObject> statswide,
                  bool over);
    // The buy button: the dialog asks to spend the fragments, or says they are short.
    void TouchGet();
};

// The template "SyncRateBonus".
Ref<GameObject> MakeSyncBonusRow();
