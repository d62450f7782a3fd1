#pragma once
// The speed an actor rolls at the commit; the turn's order sorts by it.
#include <vector>

#include "cards/records/ESPID.h"
#include "cards/records/ESPTYPE.h"
#include "engine/core/Random.h"
#include "world/records/EDUNGEONID.h"

struct PartySpeedContext {
    int spd = 0, spdx = 0;
    bool alternateForm = false;           // x 1.25
    bool coldBridge = false;              // x 0.5 on the cold bridge without the warm coat
    std::vector<ESPTYPE> handSpeedTypes;  // every card of the hand, selected or not
    bool opening = false;                 // the opening battle: everybody at 99999
};

// The bridge's cold slows a member until its first scene is cleared, unless it wears the warm coat (2006).
bool ColdBridge(DUN::EDUNGEONID dungeon, bool bridgeSceneCleared, int armourId);
// Base, form and bridge modifiers, a roll between x0.6 and x1.5, then x1.25 per QUICK and x0.75 per HEAVY card.
double PartySpeed(const PartySpeedContext& c, RandomSource& random);
// A roll between x0.8 and x1.5; a broken enemy acts at 0.
double EnemySpeed(int spd, int spdx, bool broken, RandomSource& random);
// x2 for each selected union card of a speeding kind.
double UnionSpeedBoost(double speed, const std::vector<ESPID>& selectedUnionKinds);
