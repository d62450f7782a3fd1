#pragma once
// A surface user-interface elements are drawn on. A root canvas (no canvas above it) takes its place in the
// draw list by its sorting order; a nested canvas draws with its parent's unless it overrides the sorting.
// Inside one canvas, elements draw in hierarchy order (later siblings on top).
//
// A root canvas without a parent object is fixed to the screen: its centre is the screen centre and the
// camera's movement doesn't move it. A canvas under a stage object moves with the stage.
#include "engine/scene/Behaviour.h"

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    // The outermost enabled canvas this one draws under (itself when root).
    Canvas* rootCanvas() const;
    // The order the canvas draws at: its own when root or overriding, else its parent canvas's.
    int renderOrder() const;
    // Output pixels per canvas unit of the screen being drawn (the window, or 540 x 1000 headless).
    float scaleFactor() const;
};
