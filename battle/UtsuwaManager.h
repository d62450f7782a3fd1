#pragma once
// The vessel's soul gauge. Other parts write SOUL; the gauge steps its bar towards it 0.02 s a step, writes
// the save record's soul as it goes, shines while full and blinks its flow lamp at 100. On the main menu's
// vessel card it binds the card's bar at creation; in a battle the set-up binds it to the battle screen's
// gauge (SetBattleData).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

class Image;
class Slider;
class Text;
class Transform;

class UtsuwaManager : public Behaviour {
public:
    int SOUL = 0;     // the target soul value
    int MAXSOUL = 0;  // the soul maximum, copied from the save record
    bool SOULflg = false;
    bool ChangeEquip = false;  // the main menu changes the vessel's equipment: the gauge holds still

    Ref<Slider> UiSOULSLIDER;
    Ref<Text> UiSOULMAX, UiSOUL;
    Ref<GameObject> UiSOULSLIDERFILL, UiSOULSLIDERFILLCORE;  // the fill, and the shine over it while full
    Ref<Image> UiLAMP;                                       // the flow lamp, with a blinker
    Ref<GameObject> gameManager, battleManager, charaManager, itemManager;
    bool MainActive = false;  // no director existed at creation: the main menu's gauge
    bool on_damage = false, on_zero = false;
    Ref<GameObject> Sh;  // the vessel's shadow (UtsuwaShadowManager)

    void Awake() override;
    void Update() override;

    // Binds the gauge to the battle screen's soul gauge and shows the save record's soul at once.
    void SetBattleData();
    Routine SOULTween();
    void OnDamageEffect();
    void OnZeroEffect(bool flg);
    void ShadowUpdate();

private:
    Routine WaitForIt();
    void ShowFull(bool full);
    void WriteMax();
};

// The battle screen's soul gauge (its parts carry the names SetBattleData looks for).
Ref<GameObject> MakeBattleSoulGauge(Transform* parent = nullptr);
