/*
 * Feed calls update the physical state at once and queue key edges and pointer events; BeginFrame
 * turns that queue into the frame state the queries read. BeginFrame therefore has to run before a
 * frame's queries, and a press fed after it shows up only at the next one. All of the state is
 * static and unlocked, so feeding, BeginFrame and queries must not run concurrently.
 */
#include "engine/input/Input.h"

namespace {
bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
}  // namespace

bool Input::GetKey(KeyCode key) { return Valid(key) && (keys_[int(key)] & Held); }
bool Input::GetKeyDown(KeyCode key) { return Valid(key) && (keys_[int(key)] & Down); }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && (keys_[int(key)] & Up); }

void Input::PointerDown(Vector2 canvasPos) {
    if (physicalPointer_) return;  // one pointer at a time
    physicalPointer_ = true;
    pendingEvents_.push_back({PointerEventType::Down, canvasPos});
}

void Input::PointerMove(Vector2 canvasPos) {
    // With nothing pressed a move only updates the position, at once and without an event.
    if (!physicalPointer_) {
        pointerPos_ = canvasPos;
        return;
    }
    // Only the latest position between two frames matters.
    if (!pendingEvents_.empty() && pendingEvents_.back().type == PointerEventType::Move)
        pendingEvents_.back().position = canvasPos;
    else
        pendingEvents_.push_back({PointerEventType::Move, canvasPos});
}

void Input::PointerUp(Vector2 canvasPos) {
    if (!physicalPointer_) return;
    physicalPointer_ = false;
    pendingEvents_.push_back({PointerEventType::Up, canvasPos});
}

void Input::KeyDown(KeyCode key) {
    if (!Valid(key) || physical_[int(key)]) return;  // auto-repeat is not a new press
    physical_[int(key)] = true;
    pending_[int(key)] |= Down;
}

void Input::KeyUp(KeyCode key) {
    if (!Valid(key) || !physical_[int(key)]) return;
    physical_[int(key)] = false;
    pending_[int(key)] |= Up;
}

void Input::BeginFrame() {
    for (int k = 0; k < kKeys; ++k) {
        // A quick tap leaves Down | Up = 6 with physical_ false, so GetKeyDown and GetKeyUp are
        // true while GetKey is false.
        unsigned char bits = pending_[k] & (Down | Up);
        // A key pressed and released between two frames still went down (and up) in this one.
        bits |= physical_[k] ? Held : 0;
        keys_[k] = bits;
        pending_[k] = 0;
    }
    frameEvents_.swap(pendingEvents_);
    // After the swap this holds the previous frame's events; clearing keeps the storage for reuse.
    pendingEvents_.clear();
    pointerDown_ = pointerUp_ = false;
    for (const PointerEvent& e : frameEvents_) {
        pointerPos_ = e.position;
        if (e.type == PointerEventType::Down) pointerDown_ = true;
        if (e.type == PointerEventType::Up) pointerUp_ = true;
    }
    pointerHeld_ = physicalPointer_;
}

void Input::Reset() {
    keys_.fill(0);
    pending_.fill(0);
    // A key still held through a reset counts as released, so its later KeyUp is ignored.
    physical_.fill(false);
    pendingEvents_.clear();
    frameEvents_.clear();
    pointerHeld_ = pointerDown_ = pointerUp_ = physicalPointer_ = false;
    pointerPos_ = {};
}
