#pragma once
// The soul-fragment counter beside the money counter. Declared so far with its two moves; its count comes
// with the post-battle screens.
#include "engine/scene/Behaviour.h"

class SoulFragmentManager : public Behaviour {
public:
    void Show();
    void Hide();
};
