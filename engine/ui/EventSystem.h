#pragma once
// Sends the one pointer to the user interface. A press goes to the topmost element that takes raycasts
// (canvases by sorting order, then hierarchy; the last drawn is on top): an element under a canvas group
// that doesn't block raycasts is passed over; one under a non-interactable group still takes the press and
// ignores it, so nothing behind it gets the tap. A touch enters the objects under it when it lands and leaves
// them when it lifts; a click needs the release over the object that took the press.
//
// One per engine; it also advances Input at the start of each frame and runs the layout pass after
// LateUpdate:
//
//   Engine engine;
//   EventSystem events;                          // installs itself on the current engine
//   events.Tap({0, -300});                       // press and release at a canvas point, now
//   events.TapObject(*GameObject::Find("Button_OK"));   // the centre of the object, as a player would
//
// Input fed between frames (the window, a script) is handled in the next frame's input phase.
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

class Engine;
class GameObject;

class EventSystem {
public:
    explicit EventSystem(Engine* engine = nullptr);  // the current engine when null
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    // Handled at once, as if the finger did it (canvas units).
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Tap(Vector2 position) {
        Press(position);
        Release(position);
    }
    // At the object's centre on the screen. The object that took it comes back (maybe another one in front);
    // null when the object isn't active or nothing took the press.
    GameObject* PressObject(const GameObject& target);
    GameObject* ReleaseObject(const GameObject& target);
    GameObject* TapObject(const GameObject& target);

    // The centre of an object on the screen in canvas units: its rectangle's centre, its sprite's, or its
    // position; the camera's offset applies to objects on the stage.
    static Vector2 ScreenCenterOf(const GameObject& target);
    // Topmost object taking raycasts at a canvas point, and all of them top first.
    static GameObject* RaycastTop(Vector2 position);
    static std::vector<GameObject*> RaycastAll(Vector2 position);

    bool pointerHeld() const { return pointer_.pressed; }
    const PointerEventData& pointer() const { return pointer_; }
    // How far a press must move before it becomes a drag (canvas units).
    float dragThreshold = 10;

private:
    void ProcessInput();
    void UpdateHover(GameObject* over);

    Engine* engine_;
    int inputSystem_ = 0, layoutSystem_ = 0;
    EventSystem* previous_ = nullptr;
    PointerEventData pointer_;
    std::vector<Ref<GameObject>> hovered_;
};
