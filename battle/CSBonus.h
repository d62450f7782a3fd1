#pragma once
// A bonus caption drawn one character at a time (cards, deck, room objects, drops): like PDamage without
// centring or its own canvas, characters every 0.02 s, then a slow fade of 21 steps of `wait` seconds.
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

    Ref<GameObject> root;

    void Popup(int fontsize);
    Routine Execute(int fontsize);
};
