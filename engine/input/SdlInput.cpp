/*
 * Translates SDL events into Input's feed calls. Mouse and finger events take separate routes to
 * canvas units but end in the same pointer, while keys pass through FromScancode. Between events
 * only the tracked finger is remembered here; what is pressed is Input's state.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace {
// The id means something only while g_finger is true, so Reset needs to clear just the flag.
bool g_finger = false;
SDL_FingerID g_fingerId = 0;
}  // namespace

void SdlInput::Reset() { g_finger = false; }

KeyCode SdlInput::FromScancode(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KeyCode(int(KeyCode::A) + (sc - SDL_SCANCODE_A));
    // SDL orders the digits 1 to 9 and then 0, while KeyCode puts Alpha0 first, so 0 needs its own
    // case. For 3 the offset is 2, and Alpha1 + 2 = Alpha3.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return KeyCode(int(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    switch (sc) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        default:
            // Input's KeyDown and KeyUp ignore None, so Handle can pass unmapped keys on
            // unchecked.
            return KeyCode::None;
    }
}

void SdlInput::Handle(const SDL_Event& e, const Viewport& vp, int windowW, int windowH) {
    // The output can have more pixels than the window has units: with a window 800 wide and 1600
    // output pixels, x = 100 becomes pixel 200. A zero window size falls back to scale 1 instead
    // of dividing by zero.
    auto fromWindow = [&](float x, float y) {
        float sx = windowW > 0 ? float(vp.pixelWidth) / float(windowW) : 1;
        float sy = windowH > 0 ? float(vp.pixelHeight) / float(windowH) : 1;
        return vp.ToUnits({x * sx, y * sy});
    };
    // SDL gives finger positions as fractions of the window, so 0.5 across 1600 pixels is pixel
    // 800, whatever the window size.
    auto fromFinger = [&](float nx, float ny) {
        return vp.ToUnits({nx * float(vp.pixelWidth), ny * float(vp.pixelHeight)});
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A touch also arrives as finger events; taking its mouse copy too would feed it
            // twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Input::PointerDown(fromWindow(float(e.button.x), float(e.button.y)));
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Input::PointerUp(fromWindow(float(e.button.x), float(e.button.y)));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::PointerMove(fromWindow(float(e.motion.x), float(e.motion.y)));
            return;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || g_finger) return;
            g_finger = true;
            g_fingerId = e.tfinger.fingerId;
            Input::PointerDown(fromFinger(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !g_finger || e.tfinger.fingerId != g_fingerId) return;
            Input::PointerMove(fromFinger(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !g_finger || e.tfinger.fingerId != g_fingerId) return;
            // The next finger to go down is tracked from here. One already resting on the screen
            // stays ignored until it lifts and presses again, since its down event has passed.
            g_finger = false;
            Input::PointerUp(fromFinger(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_KEYDOWN:
            // Input drops repeats only while it knows the key is held; after Input::Reset a repeat
            // would count as a new press.
            if (e.key.repeat) return;
            Input::KeyDown(FromScancode(e.key.keysym.scancode));
            return;
        case SDL_KEYUP:
            Input::KeyUp(FromScancode(e.key.keysym.scancode));
            return;
        default:
            return;
    }
}
