/*
 * Ties the animation's end event to IsFinish, which PDamage polls before fading.
 */
#include "battle/NumberTextScript.h"

void NumberTextScript::Awake() {
    OnAnimationEvent("OnAnimationFinish", [this] { OnAnimationFinish(); });
}
