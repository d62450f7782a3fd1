#pragma once
// The end marker of one pop-up character: its animation calls OnAnimationFinish by name when it ends.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Behaviour.h"

class NumberTextScript : public Behaviour, public AnimationEventReceiver {
public:
    bool IsFinish = false;
    void OnAnimationFinish() { IsFinish = true; }
    void Awake() override;
};
