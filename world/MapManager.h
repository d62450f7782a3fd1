#pragma once
// One district map of the town, on its own scene object under the town. Its fields are the district's
// authored map (TownMap), copied in from the town asset when the town is built; the town reads and
// counts its events directly.
#include "engine/scene/Behaviour.h"
#include "world/records/TownMap.h"

class MapManager : public Behaviour, public EV::TownMap {
public:
    // Takes the authored map of one district.
    void Set(const EV::TownMap& map) { static_cast<EV::TownMap&>(*this) = map; }
};
