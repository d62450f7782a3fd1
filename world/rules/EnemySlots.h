#pragma once
// Where a group's enemies stand by the group's size: one in the middle, two above and below it, three to five
// spread over the rows; a group of any other size keeps its authored places.
#include "battle/records/ENEMYIDPOSGROUP.h"

void SetEnemyPos(EV::ENEMYIDPOSGROUP& eg);
