#pragma once
// The weakness effect's caption.
#include <string>

#include "engine/scene/Behaviour.h"

class Text;

class WRIFxManager : public Behaviour {
public:
    Ref<Text> text;
    void Set(const std::string& s);
};
