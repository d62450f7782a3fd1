#pragma once
// The step banner of the opening battles on MainManager.UiTUTORIAL_STEPINFO: a message and a step label that
// slide in from the right and out to the left.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class TutorialInfoManager : public Behaviour {
public:
    static constexpr float kOffRight = 2100, kOffLeft = -2100;

    Ref<Text> UiMESSAGE;
    Ref<Text> UiSTEP;
    bool hide = false;  // sent out

    void SetData(const std::string& Message, const std::string& Step);
    void Show();
    void Hide();
};

// The banner "UiTUTORIAL_STEPINFO" under `parent`, inactive until the battle's step guide shows it.
Ref<GameObject> MakeTutorialInfoManager(Transform* parent);
