#pragma once
// Sizes its root canvas to the reference resolution the game picks (about 1100 x 2000 portrait units). The
// camera shows that rectangle, scaled to fit the window (bars on the sides that don't fill), so canvas units
// and stage units coincide.
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutController.h"

class CanvasScaler : public Behaviour, public LayoutController {
public:
    Vector2 referenceResolution{1100, 2000};

    // Output pixels per canvas unit.
    float scaleFactor() const;
    // Puts the canvas rectangle at the reference size around the origin (the layout pass does it each frame).
    void Apply();
    int layoutPriority() const override { return -100; }
    void ApplyLayout() override { Apply(); }
};
