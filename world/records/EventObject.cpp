/*
 * Sorts the event list in place; events sharing an EVENTID keep their authored order.
 */
#include "world/records/EventObject.h"

#include <algorithm>

void EventObject::SortList() {
    std::stable_sort(EVENTs.begin(), EVENTs.end(),
                     [](const EV::Event& a, const EV::Event& b) { return a.EVENTID < b.EVENTID; });
}
