#pragma once
// Shows the elements below it only inside its rectangle (clipped on the screen's axes); taps outside the
// rectangle don't reach them either. With showMaskGraphic off the mask's own image isn't drawn.
#include "engine/scene/Behaviour.h"

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};
