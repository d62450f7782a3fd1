#pragma once
// The break gauge of the enemy info panel: while armed (ON) it follows the shown enemy's break, stepping as
// the cards' bars do, one step per 0.01 s; full, it blinks and disarms until the panel or the turn end arms
// it again.
#include "engine/scene/Behaviour.h"

class Image;
class Slider;
class Status;
class Text;

class BreakManager : public Behaviour {
public:
    Ref<GameObject> battleManager;
    bool ON = false;
    Ref<Slider> UiBREAKSLIDER;
    Ref<GameObject> UiBG;
    Ref<Image> UiFill;  // with a Blinker
    bool BREAKTWEENflg = false;
    Ref<Text> UiBREAK, UiRATE;
    Ref<GameObject> CHARA;  // the enemy shown

    void Awake() override;
    void Update() override;
    Routine BREAKTween();

private:
    Ref<Status> Shown() const;  // the shown enemy's battle state while it can move the gauge
};
