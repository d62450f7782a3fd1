#pragma once
// Where an enemy stands: its slot, lowered by its own height times the sheet's POSADJUSTY (a fraction of the
// height the size class gave it).
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

Vector3 EnemyHome(Vector3 slot, float height, float posAdjustY);
