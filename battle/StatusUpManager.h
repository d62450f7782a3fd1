#pragma once
// The status-up caption: a stat name and its gain, both empty when it is made.
#include "engine/scene/Behaviour.h"

class Text;

class StatusUpManager : public Behaviour {
public:
    Ref<Text> Name, Data;
    void Awake() override;
};
