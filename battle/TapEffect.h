#pragma once
// A burst where the screen is touched: on each new press it moves to the pressed point and plays.
#include "engine/scene/Behaviour.h"

class TapEffect : public Behaviour {
public:
    void Update() override;
};
