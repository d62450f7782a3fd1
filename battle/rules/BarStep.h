#pragma once
// One step of a bar following its target: half the gap (integer division) while the gap is over 20,
// else one unit. Battle cards' HP and SP bars and the enemy break gauge all step this way.
int BarStep(int value, int target);
