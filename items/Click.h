#pragma once
// The press handler of an equipment-kind entry: a finger down is the entry's tap at once; still down after
// PressTime it is a long press, which equips the entry's item from the wide view without the second tap. An
// effect rings the entry while the finger is down (not on a card's slot button).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerHandler.h"

class Click : public Behaviour, public PointerHandler {
public:
    Template EquipEffectPrefab{"EquipPressEffect"};
    Ref<GameObject> EF;  // the live effect
    bool isPressDown = false;
    float PressTime = 0.5f;

    unsigned pointerEvents() const override { return kPointerDown | kPointerUp; }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;

private:
    Routine Press();
};

// The effect template "EquipPressEffect": a ring that fades out and removes itself (idempotent).
void RegisterEquipPressEffectTemplate();
