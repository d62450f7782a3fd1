#pragma once
// Widgets that take pointer events implement this next to Behaviour. The event system finds, for each kind
// of event, the nearest object from the hit one upwards with an enabled handler of that kind, and tells
// every such handler on it.
#include "engine/ui/PointerEventData.h"

enum PointerEventKind : unsigned {
    kPointerEnter = 1u << 0,
    kPointerExit = 1u << 1,
    kPointerDown = 1u << 2,
    kPointerUp = 1u << 3,
    kPointerClick = 1u << 4,
    kInitializePotentialDrag = 1u << 5,
    kBeginDrag = 1u << 6,
    kDrag = 1u << 7,
    kEndDrag = 1u << 8,
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual unsigned pointerEvents() const = 0;  // PointerEventKind bits
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};
