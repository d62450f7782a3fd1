#pragma once
// The turn banner: "<< TURN 007" flies in, holds and leaves to the left.
#include <string>

#include "engine/scene/Behaviour.h"

class Text;

class TurnManager : public Behaviour {
public:
    Ref<Text> SDTEXT;

    Routine Turn(int count);
    // "<< TURN " and the count with at least three digits.
    static std::string Caption(int count);
};
