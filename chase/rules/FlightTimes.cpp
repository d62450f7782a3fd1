/*
 * Adds up the waits of a flight script and steps its index around the cycle.
 */
#include "chase/rules/FlightTimes.h"

float VolleyTime(const std::vector<Enemy::EnemyShot>& es) {
    float t = 0.2f;
    // A ShotWait of 0.5 with 4 bullets at 0.1 adds 0.5 + 0.4 + 0.5, so one such volley takes 1.6
    // s.
    for (const auto& s : es) t += s.ShotWait + static_cast<float>(s.Vallet) * s.ValletWait + s.ShotWait;
    return t;
}

float MoveTime(const Enemy::EnemyBehavior& b) {
    if (b.PATH.empty()) return 0;
    if (b.PATH.size() == 1) return b.MoveWait;
    return b.MoveWait + VolleyTime(b.ESes);
}

float BehaviorTime(const Enemy::EnemyBehavior& b) { return b.MoveWait + b.NextBehaviorWait + VolleyTime(b.ESes); }

int NextBehaviorIndex(int index, int count) { return count <= 0 ? 0 : (index + 1) % count; }
