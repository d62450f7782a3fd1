/*
 * Keeps callbacks as entries by event type and runs the matching ones, in list order, when a
 * pointer event arrives.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/scene/GameObject.h"

void EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
    Entry e;
    // Each call adds an entry of its own, even for a type already listed.
    e.eventID = type;
    e.callback.AddListener(std::move(fn));
    triggers.push_back(std::move(e));
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
    // Entries may be replaced by a callback: run over a copy.
    std::vector<Entry> copy = triggers;
    std::string what = "EventTrigger on '" + gameObject()->name + "'";
    for (Entry& entry : copy)
        if (entry.eventID == type) entry.callback.Invoke(what, e);
}
