#pragma once
// The timing of a chase enemy's flight script: how long a behaviour's volleys take, how long its move runs
// and when the next behaviour begins.
#include <vector>

#include "battle/records/Enemy.h"

// 0.2 s plus, for every volley, its wait before, its bullets and its wait after (CalcWait).
float VolleyTime(const std::vector<Enemy::EnemyShot>& es);
// The move: MoveWait for one slot, MoveWait plus the volley time along a path of two or more, 0 without slots.
float MoveTime(const Enemy::EnemyBehavior& b);
// From the start of this behaviour to the start of the next.
float BehaviorTime(const Enemy::EnemyBehavior& b);
// The behaviour after `index` in a cyclic script of `count`.
int NextBehaviorIndex(int index, int count);
