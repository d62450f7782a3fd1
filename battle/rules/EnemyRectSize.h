#pragma once
// How an enemy actor's rectangle widens (or heightens) by its size class (the director's SetSize).
#include "battle/records/CharaData.h"
#include "engine/core/Vector2.h"

Vector2 EnemyRectSize(CharaData::ESIZE size, Vector2 rect);
