#pragma once
// How large each enemy of a wave is drawn while no art ships (the engine's named placeholder): a body of its
// size class, the whole wave shrunk by one factor until no enemy's body covers another's. The widened actor
// rectangle (EnemyRectSize) takes no taps: every enemy's body does, so neighbours never share a tap.
#include <vector>

#include "battle/records/CharaData.h"
#include "engine/core/Vector2.h"

struct EnemyStill {
    Vector2 at;  // the enemy's home on the stage (the body's centre)
    CharaData::ESIZE size = CharaData::ESIZE::M;
};

// One body size per enemy, in the wave's order; `body` is a middle-sized enemy's body.
std::vector<Vector2> EnemyStillSizes(const std::vector<EnemyStill>& wave, Vector2 body = {150, 150});
