/*
 * Turns the events of one pointer into calls on handlers in the object tree. Press, Move and
 * Release can come from the input phase or straight from code; they find the topmost object by a
 * raycast, update the hover list and walk up the parents to the nearest object with a fitting
 * handler. All three share pointer_, which remembers who took the press and who may be dragged
 * until Release clears it. Handlers may destroy objects, so references are tested again between
 * sends.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace {
EventSystem* g_current = nullptr;

// The handlers of one kind on one object (enabled ones).
std::vector<PointerHandler*> HandlersOn(GameObject* g, unsigned kind) {
    std::vector<PointerHandler*> out;
    if (!g || !g->activeInHierarchy()) return out;
    for (const auto& c : g->components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        // kind may be a mask: kDrag | kBeginDrag matches a handler of either.
        if (!h || !(h->pointerEvents() & kind)) continue;
        // A component that isn't a Behaviour has no enabled switch and counts as it is.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
        out.push_back(h);
    }
    return out;
}

// The nearest object from g upwards with a handler of that kind.
GameObject* HandlerObject(GameObject* g, unsigned kind) {
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn(t->gameObject(), kind).empty()) return t->gameObject();
    return nullptr;
}

const char* KindName(unsigned kind) {
    switch (kind) {
        case kPointerEnter:
            return "OnPointerEnter";
        case kPointerExit:
            return "OnPointerExit";
        case kPointerDown:
            return "OnPointerDown";
        case kPointerUp:
            return "OnPointerUp";
        case kPointerClick:
            return "OnPointerClick";
        case kInitializePotentialDrag:
            return "OnInitializePotentialDrag";
        case kBeginDrag:
            return "OnBeginDrag";
        case kDrag:
            return "OnDrag";
        case kEndDrag:
            return "OnEndDrag";
    }
    return "pointer event";
}

// Tells every handler of that kind on g.
bool Send(GameObject* g, unsigned kind, PointerEventData& data) {
    // The list is taken before the first call, so a handler added by one of these calls waits for
    // the next event.
    auto hs = HandlersOn(g, kind);
    if (hs.empty()) return false;
    Ref<GameObject> keep(g);
    std::string what = std::string(KindName(kind)) + " on '" + g->name + "'";
    for (PointerHandler* h : hs) {
        if (!keep) break;  // a handler destroyed the object's components? (they stay until frame end)
        RunHandler(what, [&] {
            switch (kind) {
                case kPointerEnter:
                    h->OnPointerEnter(data);
                    break;
                case kPointerExit:
                    h->OnPointerExit(data);
                    break;
                case kPointerDown:
                    h->OnPointerDown(data);
                    break;
                case kPointerUp:
                    h->OnPointerUp(data);
                    break;
                case kPointerClick:
                    h->OnPointerClick(data);
                    break;
                case kInitializePotentialDrag:
                    h->OnInitializePotentialDrag(data);
                    break;
                case kBeginDrag:
                    h->OnBeginDrag(data);
                    break;
                case kDrag:
                    h->OnDrag(data);
                    break;
                case kEndDrag:
                    h->OnEndDrag(data);
                    break;
            }
        });
    }
    return true;
}

// Innermost first, starting with g itself; UpdateHover relies on this order.
std::vector<Ref<GameObject>> ChainOf(GameObject* g) {
    std::vector<Ref<GameObject>> out;
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) out.emplace_back(t->gameObject());
    return out;
}
}  // namespace

EventSystem::EventSystem(Engine* engine) : engine_(engine ? engine : &Engine::Current()) {
    previous_ = g_current;
    g_current = this;
    inputSystem_ = engine_->AddSystem(FramePhase::Input, "EventSystem", [this] {
        Input::BeginFrame();
        ProcessInput();
    });
    layoutSystem_ = engine_->AddSystem(FramePhase::AfterLateUpdate, "UiLayout", [] { UiLayout::Run(); });
}

EventSystem::~EventSystem() {
    if (Engine::CurrentOrNull() == engine_) {
        engine_->RemoveSystem(inputSystem_);
        engine_->RemoveSystem(layoutSystem_);
    }
    if (g_current == this) g_current = previous_;
}

EventSystem* EventSystem::current() { return g_current; }

void EventSystem::ProcessInput() {
    for (const PointerEvent& e : Input::PointerEvents()) {
        switch (e.type) {
            case PointerEventType::Down:
                Press(e.position);
                break;
            case PointerEventType::Move:
                Move(e.position);
                break;
            case PointerEventType::Up:
                Release(e.position);
                break;
        }
    }
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 position) {
    std::vector<GameObject*> out;
    RenderSnapshot snap;
    SceneRenderer::Collect(snap);
    // Both loops run backwards because the last drawn is on top: canvases A, B with graphics 1, 2
    // each give B2, B1, A2, A1.
    for (auto it = snap.items.rbegin(); it != snap.items.rend(); ++it) {
        if (!it->canvas) continue;
        const CanvasEntry& ce = snap.canvases[size_t(it->index)];
        for (auto g = ce.graphics.rbegin(); g != ce.graphics.rend(); ++g) {
            if (!g->raycastable || !g->graphic->raycastTarget) continue;
            if (!g->clip.Contains(position)) continue;
            if (!g->graphic->ContainsWorldPoint(position + ce.viewOffset)) continue;
            out.push_back(g->graphic->gameObject());
        }
    }
    return out;
}

GameObject* EventSystem::RaycastTop(Vector2 position) {
    auto all = RaycastAll(position);
    return all.empty() ? nullptr : all.front();
}

void EventSystem::UpdateHover(GameObject* over) {
    std::vector<Ref<GameObject>> chain = ChainOf(over);
    auto inList = [](const std::vector<Ref<GameObject>>& l, const Ref<GameObject>& g) {
        return std::find(l.begin(), l.end(), g) != l.end();
    };
    // Leave what the pointer is no longer over (innermost first), then enter the new ones (outermost first).
    std::vector<Ref<GameObject>> old = hovered_;
    // Going from button A to button B in one panel, A gets the exit and B the enter; the panel is
    // in both chains and hears nothing.
    for (auto& g : old)
        if (g && !inList(chain, g)) Send(g.get(), kPointerExit, pointer_);
    // Changed between the two loops: exit handlers still see the old object, enter handlers the
    // new one.
    pointer_.pointerEnter = over;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && !inList(old, *it)) Send(it->get(), kPointerEnter, pointer_);
    hovered_ = chain;
}

void EventSystem::Press(Vector2 position) {
    // A second press without a release first ends the old one, so its handlers get their up and
    // end-drag calls.
    if (pointer_.pressed) Release(pointer_.position);
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.pressPosition = position;
    GameObject* hit = RaycastTop(position);
    pointer_.pointerCurrentRaycast = hit;
    pointer_.pressed = true;
    pointer_.dragging = false;
    pointer_.eligibleForClick = true;
    UpdateHover(hit);
    // The nearest down handler takes the press; without one, the nearest click handler is
    // remembered so that it can still be clicked.
    GameObject* pressed = HandlerObject(hit, kPointerDown);
    if (pressed)
        Send(pressed, kPointerDown, pointer_);
    else
        pressed = HandlerObject(hit, kPointerClick);
    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = hit;
    // Looked up apart from the press, so a button can take the press while a list above it takes
    // the drag.
    GameObject* drag = HandlerObject(hit, kDrag | kBeginDrag);
    pointer_.pointerDrag = drag;
    if (drag) Send(drag, kInitializePotentialDrag, pointer_);
}

void EventSystem::Move(Vector2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    // Without a press only the position is kept: a lifted finger hovers over nothing.
    if (!pointer_.pressed) return;
    GameObject* hit = RaycastTop(position);
    pointer_.pointerCurrentRaycast = hit;
    UpdateHover(hit);
    GameObject* drag = pointer_.pointerDrag.get();
    if (!drag) return;
    // Measured from the press point, not step by step: with a threshold of 10, going from (0, 0)
    // to (6, 0) does nothing yet, and (6, 8) is at distance 10 and starts the drag.
    if (!pointer_.dragging && Vector2::Distance(position, pointer_.pressPosition) >= dragThreshold) {
        Send(drag, kBeginDrag, pointer_);
        // Set after the send, so OnBeginDrag still sees dragging as false; the same move then goes
        // on to send OnDrag.
        pointer_.dragging = true;
    }
    if (pointer_.dragging) {
        // A drag taken by another object cancels the press: no click follows.
        if (pointer_.pointerPress && pointer_.pointerPress.get() != drag) {
            // The up goes out before the references are dropped, and Release then finds no
            // pointerPress and sends no second one.
            Send(pointer_.pointerPress.get(), kPointerUp, pointer_);
            pointer_.eligibleForClick = false;
            pointer_.pointerPress.Reset();
            pointer_.rawPointerPress.Reset();
        }
        if (pointer_.pointerDrag) Send(pointer_.pointerDrag.get(), kDrag, pointer_);
    }
}

void EventSystem::Release(Vector2 position) {
    if (!pointer_.pressed) return;
    // A lift at a new point counts as a move first, so it can still start a drag and cancel the
    // click.
    if (position != pointer_.position) Move(position);
    pointer_.position = position;
    GameObject* hit = RaycastTop(position);
    pointer_.pointerCurrentRaycast = hit;
    if (GameObject* p = pointer_.pointerPress.get()) {
        Send(p, kPointerUp, pointer_);
        // The click needs the nearest click handler under the finger to be the very object that
        // took the press: a child that handles down but not click takes the press, and its parent
        // then gets no click.
        GameObject* clickTarget = HandlerObject(hit, kPointerClick);
        if (pointer_.pointerPress && pointer_.eligibleForClick && clickTarget == pointer_.pointerPress.get())
            Send(clickTarget, kPointerClick, pointer_);
    }
    if (pointer_.dragging && pointer_.pointerDrag) Send(pointer_.pointerDrag.get(), kEndDrag, pointer_);
    // Cleared only now, so the up, click and end-drag handlers still see the whole press.
    pointer_.pressed = false;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.Reset();
    pointer_.rawPointerPress.Reset();
    pointer_.pointerDrag.Reset();
    UpdateHover(nullptr);  // a lifted finger is over nothing
}

Vector2 EventSystem::ScreenCenterOf(const GameObject& target) {
    // Brings the rectangles up to date with changes made since the last layout pass.
    UiLayout::Run();
    // On the stage (no canvas, or a canvas under a stage object) the camera's position applies.
    Vector2 offset;
    bool screen = false;
    for (Transform* t = target.transform(); t; t = t->parent()) {
        if (auto c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) {
            screen = t->parent() == nullptr;
            // A nested canvas can't settle the question, so the walk goes on to the root canvas.
            if (!c->isRootCanvas()) continue;
            break;
        }
    }
    // World to screen: an object at x 300 with the camera at x 100 is at 200.
    if (!screen) {
        if (Camera* cam = Camera::main()) {
            Vector3 p = cam->transform()->position();
            offset = Vector2(p.x, p.y);
        }
    }
    if (auto* rt = dynamic_cast<RectTransform*>(target.transform())) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        Vector2 mid((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
        return mid - offset;
    }
    if (auto sr = target.GetComponent<SpriteRenderer>()) {
        Vector2 c[4];
        sr->WorldCorners(c);
        return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f) - offset;
    }
    Vector3 p = target.transform()->position();
    return Vector2(p.x, p.y) - offset;
}

GameObject* EventSystem::PressObject(const GameObject& target) {
    if (!target.activeInHierarchy()) return nullptr;
    Press(ScreenCenterOf(target));
    return pointer_.pointerPress.get() ? pointer_.pointerPress.get() : pointer_.rawPointerPress.get();
}

GameObject* EventSystem::ReleaseObject(const GameObject& target) {
    if (!target.activeInHierarchy()) return nullptr;
    Vector2 at = ScreenCenterOf(target);
    // Looked up before Release, whose handlers may change what lies there.
    GameObject* hit = RaycastTop(at);
    Release(at);
    return hit;
}

GameObject* EventSystem::TapObject(const GameObject& target) {
    GameObject* got = PressObject(target);
    // Gives up when the target was inactive from the start; if the press was taken and hid the
    // target, the release still follows, so the pointer isn't left held.
    if (!target.activeInHierarchy() && !got) return nullptr;
    Release(ScreenCenterOf(target));
    return got;
}
