#pragma once
// The press handler of a usable entry: a finger down is the entry's tap at once; a long press only shows the
// press effect over the storage screen, removed when the finger lifts.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerHandler.h"

class ClickUse : public Behaviour, public PointerHandler {
public:
    Template EquipEffectPrefab{"EquipPressEffect"};
    Ref<GameObject> EF;
    bool isPressDown = false;
    float PressTime = 0.5f;

    unsigned pointerEvents() const override { return kPointerDown | kPointerUp; }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;

private:
    Routine Press();
};
