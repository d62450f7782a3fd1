#pragma once
// Picks the game canvas's reference size from the screen's shape, once, when the canvas is created.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectBuilder.h"

class CanvasScaleManager : public Behaviour {
public:
    // The size (W, H) chosen for a screen of w x h pixels; the reference resolution is (W, H - 40).
    static Vector2 SizeFor(int w, int h);
    static constexpr float kHeightTrim = 40;

    // The screen's current size in pixels.
    static void ScreenSize(int& w, int& h);

    void Awake() override;
    // Sets this object's canvas scaler and the shell's SCALE for a screen of w x h pixels.
    void Apply(int w, int h);
};

// A root screen canvas drawn at sorting order `order`, at the reference size the game canvas picks for this
// screen, so every screen lines up with it.
ObjectBuilder MakeScreenCanvas(std::string name, int order);
