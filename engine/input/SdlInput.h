#pragma once
// Feeds Input from SDL events: the left mouse button and the first finger are the one pointer (SDL's
// synthetic touch-as-mouse and mouse-as-touch copies are dropped), Escape and the phone's back key are the
// back key, other keys by scancode. Window coordinates become canvas units through the viewport.
#include <optional>

#include "engine/input/KeyCode.h"
#include "engine/render/Viewport.h"

union SDL_Event;

class SdlInput {
public:
    // windowW/H: the window's size in its own coordinates (mouse events); the viewport is in output pixels.
    static void Handle(const SDL_Event& e, const Viewport& vp, int windowW, int windowH);
    static KeyCode FromScancode(int scancode);
    // Forget the finger being tracked (a new window).
    static void Reset();
};
