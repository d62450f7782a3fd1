#pragma once
// Which events of a district the town map lists, in authored order, with the icon template, the list entry's
// title and its NEW mark; and stepping through the icons with the arrows.
#include <string>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "world/records/Event.h"

struct EventListing {
    const EV::Event* event = nullptr;
    bool isNew = false;        // its cut is cleared and its story has not been shown on the map yet
    std::string iconTemplate;  // "Event_Ex", "Event_Item", ...
    std::string title;         // "M", "S", "I", "E", an arrow, or empty
    bool redTitle = false;     // main events
};

// Forced events, events whose cut is not cleared and one-time treasure already taken are not listed; an event
// type with no icon (the bosses, a forced cut scene) is left out with a log line.
std::vector<EventListing> ListTownEvents(const std::vector<EV::Event>& events,
                                         const std::vector<CUT::ECUTID>& clearedCuts,
                                         const std::vector<int>& shownEventIds,
                                         const std::vector<int>& takenTreasureIds = {});

// The icon the arrows step to from `current` among `count` icons (left to right), wrapping at both ends.
int SteppedIconIndex(int count, int current, int direction);
