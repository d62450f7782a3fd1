#pragma once
// How far ahead the bike may ride: never past the wave's rearmost living enemy, so that its shots (which fly
// ahead, toward lower x) and the enemy's beams (which fly back) can still reach each other and the chase can
// always end. Positions are x in the director's space.
#include <vector>

// The bike keeps at least this far behind the rearmost enemy: its shots leave 100 ahead of it, inside the
// enemy's reach, and the enemy's beams leave 50 behind the enemy, inside the bike's.
inline constexpr float kBehindTheWave = 60;

// The lowest x the bike may steer to: the road's own `xMin`, raised to the rearmost living enemy's x plus
// kBehindTheWave (no raise while no enemy lives).
float LowestBikeX(const std::vector<float>& livingEnemyX, float xMin);
