#pragma once
// Cards on the table (cards/): the floating bonus text, only its fields. A stand-in until the battle HUD's
// own declaration is merged; Popup logs its text (battle/BattleManagerCardStubs.cpp).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

class CSBonus : public Behaviour {
public:
    Ref<GameObject> TargetCanvas;
    std::string PopupString;
    Template PopupTextObject;
    Vector3 PopupPosition;
    float PopupTextWidth = 0;
    Color PopupTextColor = Color::white();
    float wait = 0.1f;

    void Popup(int fontsize);
};
