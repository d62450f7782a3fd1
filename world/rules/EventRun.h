#pragma once
// What running a town event does by its type: how long the town's input stays locked, when the event counts as
// over (and whether the menu buttons come back then), and which hand-over it starts.
#include "world/records/EVENTTYPE.h"

enum class EventAction {
    Nothing,         // a short lock and nothing else
    Treasure,        // the items, then the pick-up
    Battle,          // the waves, then the town battle
    Move,            // the district move with its wipe
    Shop,            // handed to the main menu, which opens nothing for a town event
    CutScene,        // the story event with its wipe
    ForcedCutScene,  // the story event at once
    Unrunnable,      // a boss: the town has nothing to run
};

struct EventRun {
    float lockSeconds = 0;  // the town's input stays off this long (0: not locked)
    float endSeconds = 0;   // the event counts as running this long
    EventAction action = EventAction::Nothing;
};

EventRun RunOfEvent(EV::EVENTTYPE type);
