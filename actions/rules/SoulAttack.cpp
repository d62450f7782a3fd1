/*
 * Works out a soul attack in two steps: Of turns the card into damage, and After takes that damage
 * off the gauge. Neither stores the gauge; it passes through as a value.
 */
#include "actions/rules/SoulAttack.h"

#include <algorithm>
#include <cmath>

namespace SoulAttack {

bool IsSoulAttack(ESPID card) {
    const int id = static_cast<int>(card);
    // Relies on enum order: any ESPID numbered between these two counts as a soul attack.
    return id >= static_cast<int>(ESPID::SOULBITE) && id <= static_cast<int>(ESPID::SOULEND);
}

Strike Of(ESPID card, int lv, int soul, int maxhp) {
    Strike s;
    switch (card) {
        case ESPID::SOULBITE:
            s.damage = lv;
            break;
        case ESPID::SOULDIVIDE:
            // Rounds down: a gauge of 7 loses 3, and a gauge of 1 loses nothing.
            s.damage = soul / 2;
            break;
        case ESPID::SOULBANISH:
            // Leaves one soul; an empty gauge stays empty rather than taking a negative hit.
            s.damage = std::max(soul - 1, 0);
            break;
        case ESPID::SOULSNATCH:
            s.damage = lv;
            s.snatch = true;
            // A tenth of maxhp per level: level 3 with 250 gives 75.
            s.heal = static_cast<int>(std::nearbyint(static_cast<float>(lv) * 0.1f * static_cast<float>(maxhp)));
            break;
        case ESPID::SOULEND:
            s.damage = soul;
            break;
        default:
            break;
    }
    return s;
}

Gauge After(int soul, int damage) {
    // Overshoot stops at 0, and a gauge already at 0 reports emptied again.
    if (soul - damage <= 0) return {0, true};
    return {soul - damage, false};
}

}  // namespace SoulAttack
