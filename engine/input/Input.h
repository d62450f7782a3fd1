#pragma once
// The player's input for this frame: one pointer (the finger; the mouse on a desktop), the back key and the
// keyboard. The SDL window feeds it from its events (SdlEvents), a script driver or a test feeds it directly;
// positions are always canvas units (origin at the screen centre, y up).
//
//   if (Input::GetKeyDown(KeyCode::Escape)) ...        // the back key went down this frame
//   if (Input::GetPointerDown()) tapAt(Input::pointerPosition());
//
// Multi-touch is off: a second finger is ignored until the first lifts.
#include <array>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

enum class PointerEventType { Down, Move, Up };

struct PointerEvent {
    PointerEventType type;
    Vector2 position;  // canvas units
};

class Input {
public:
    // Keys: held now, went down this frame, went up this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The back key (Escape or the phone's back button) went down this frame.
    static bool GetBackDown() { return GetKeyDown(KeyCode::Escape); }

    // The pointer: pressed now, pressed this frame, released this frame, and where it is (or was last).
    static bool GetPointer() { return pointerHeld_; }
    static bool GetPointerDown() { return pointerDown_; }
    static bool GetPointerUp() { return pointerUp_; }
    static Vector2 pointerPosition() { return pointerPos_; }
    static int touchCount() { return pointerHeld_ ? 1 : 0; }

    // Feeding. Events arriving between two frames count for the next frame.
    static void PointerDown(Vector2 canvasPos);
    static void PointerMove(Vector2 canvasPos);
    static void PointerUp(Vector2 canvasPos);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void PressBack() {
        KeyDown(KeyCode::Escape);
        KeyUp(KeyCode::Escape);
    }

    // Start of a frame: what arrived since the last frame becomes this frame's state.
    static void BeginFrame();
    // Pointer events of this frame, in order (a press and a release in one frame are both here); the event
    // system reads them.
    static const std::vector<PointerEvent>& PointerEvents() { return frameEvents_; }

    // Everything released and forgotten (tests, scene restarts).
    static void Reset();

private:
    enum Bits : unsigned char { Held = 1, Down = 2, Up = 4 };
    static constexpr int kKeys = int(KeyCode::Count);
    static inline std::array<unsigned char, kKeys> keys_{};     // this frame
    static inline std::array<unsigned char, kKeys> pending_{};  // down/up seen since the last frame
    static inline std::array<bool, kKeys> physical_{};          // held, as the events say
    static inline std::vector<PointerEvent> pendingEvents_, frameEvents_;
    static inline bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    static inline bool physicalPointer_ = false;
    static inline Vector2 pointerPos_{};
};
