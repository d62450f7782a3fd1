#pragma once
// Pointer callbacks added at run time. Like every handler of all pointer events it takes presses, clicks and
// drags for its object even when it has no entry for them.
//
//   auto trig = go->AddComponent<EventTrigger>();
//   trig->triggers.clear();
//   trig->AddListener(EventTriggerType::PointerEnter, [this](PointerEventData&) { TouchOBJEVENT(); });
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
};

class EventTrigger : public Behaviour, public PointerHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Adds an entry with one listener.
    void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn);

    unsigned pointerEvents() const override { return 0x1FF; }
    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }

private:
    void Run(EventTriggerType type, PointerEventData& e);
};
