#pragma once
// What a pointer handler is told: where the pointer is and was pressed (canvas units), and which objects
// it is over, pressed on and dragging.
#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"

class GameObject;

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;                          // movement since the last event
    Ref<GameObject> pointerEnter;           // the object under the pointer
    Ref<GameObject> pointerPress;           // the object that took the press (its down or click handler)
    Ref<GameObject> rawPointerPress;        // the object hit by the press
    Ref<GameObject> pointerDrag;            // the object taking the drag
    Ref<GameObject> pointerCurrentRaycast;  // topmost object hit by the last raycast
    bool eligibleForClick = false;
    bool dragging = false;
    bool pressed = false;
};
