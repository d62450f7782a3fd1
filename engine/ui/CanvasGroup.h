#pragma once
// Alpha and input for a whole branch: alphas multiply down the tree; a group that isn't interactable makes
// the widgets below ignore taps (they still take them, so nothing behind gets the tap); one that doesn't
// block raycasts lets taps fall through to what is behind.
#include "engine/scene/Behaviour.h"

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Through every enabled group from the object up (stopping after one that ignores its parents).
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    // The same, worked out once a frame for each object and shared by everything under it: for what is shown
    // every frame (a button's tint), not for taps, which ask AllowsInteraction at the moment of the tap.
    static bool AllowsInteractionThisFrame(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
};
