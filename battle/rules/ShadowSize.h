#pragma once
// The size of an actor's drop shadow from its size class: `w` is the actor's rectangle width times its
// shadow width factor, `h` the shadow's own rectangle height. Riders of size S get a fixed 200 wide
// shadow, and the one giant (character 1610) a fixed 700 x 270.
#include "battle/records/CharaData.h"
#include "engine/core/Vector2.h"

Vector2 ShadowSize(CharaData::ESIZE size, bool rider, int characterId, float w, float h);
