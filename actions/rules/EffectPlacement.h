#pragma once
// Where a hit effect goes: the single-target placement tables of a party hit, an enemy hit and a card's
// secondary effect steps, and the flight of a travelling effect. Positions are world positions; the battle
// stage and the battle canvas share their units.
#include <vector>

#include "cards/records/EFXPOS.h"
#include "cards/records/ESPID.h"
#include "engine/core/Vector3.h"

class RandomSource;

namespace EffectPlacement {

enum class Anchor {
    NONE,    // not placed
    SELF,    // under the actor, at `at` in its space
    TARGET,  // under the target, at `at` in its space
    STAGE,   // at the world position `at`
};

struct Place {
    Anchor anchor = Anchor::NONE;
    Vector3 at;
    bool templateOffset = false;     // keeps the template's own local offset instead of `at`
    bool follows = false;            // stays attached to the target instead of moving under the canvas
    bool travels = false;            // flies from the actor to the target
    bool resetsDamageCount = false;  // the actor's pop-up stacking starts over
};

struct Actors {
    Vector3 self;
    float selfHeight = 0;
    Vector3 target;
    bool targetOnParty = false;
};

Place PartyHit(EFXPOS pos, const Actors& a, RandomSource& random);
Place EnemyHit(EFXPOS pos, const Actors& a);
Place SubStep(EFXPOS pos, const Actors& a);

// A travelling step's flight: where it starts, the points it passes through (the last is the target) and
// whether it moves straight with an exponential ease-in instead of along a smooth path.
struct Flight {
    Vector3 start;
    std::vector<Vector3> points;
    bool straight = false;
};
// target is the target's position (an enemy target's already 10 higher).
Flight FlightOf(EFXPOS pos, ESPID card, const Vector3& self, const Vector3& target, bool targetOnParty,
                RandomSource& random);

}  // namespace EffectPlacement
