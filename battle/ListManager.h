#pragma once
// A holder of objects set in the event template; it has no behaviour.
#include <vector>

#include "engine/scene/Behaviour.h"

class ListManager : public Behaviour {
public:
    std::vector<Ref<GameObject>> UiLists;
};
