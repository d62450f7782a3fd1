#pragma once
// The enemy info panel of the battle screen: the targeted enemy's name, level, weakness icons, break gauge
// (the BreakManager on the same object) and break percentage.
#include "battle/records/CharaData.h"
#include "engine/scene/Behaviour.h"

class Text;
class WRIIconManager;

class EnemyInfoManager : public Behaviour {
public:
    Ref<GameObject> GameManager;
    Ref<Text> NameData, LvData, LV;
    Ref<WRIIconManager> SLASH, STRIKE, THRUST, SHOT;
    Ref<WRIIconManager> FLAME, FREEZ, THUNDER, STORM, GRAND, LUMINUS, DARK, HEAL;
    Ref<Text> BREAKDATA;   // with a Blinker
    Ref<GameObject> C;     // the enemy shown
    int shownPercent = 0;  // the number the percentage text shows (or counts towards)

    void Awake() override;
    void SetData(Ref<GameObject> E);
    void UpdateMaxvalue(Ref<GameObject> A);
    void SetBreak();
    void SetBreak(int i);

private:
    void Reset();
    void CountTo(int percent);
    void BlinkText(bool on);
};
