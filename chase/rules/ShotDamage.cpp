/*
 * Maps a shot type and the driver's stats to a damage range, draws from it, and doubles the drawn
 * value for a counter.
 */
#include "chase/rules/ShotDamage.h"

#include "engine/core/Random.h"

ShotDamageRange DamageRangeOf(ESHOTTYPE type, const BikePanelStats& s) {
    switch (type) {
        case ESHOTTYPE::HANDGUN:
            return {s.TEC / 6, s.TEC / 4, true};
        case ESHOTTYPE::PSYKICK_FLAME:
            return {s.PSY / 4, s.PSY / 3, true};
        case ESHOTTYPE::SLASH:
            return {s.ATK / 6, s.ATK / 3, true};
        case ESHOTTYPE::E_BEAM:
            return {25, 40, true};
        case ESHOTTYPE::E_VOLCAN:
            return {60, 80, true};
        default:
            return {};
    }
}

int RollShotDamage(ESHOTTYPE type, const BikePanelStats& stats, bool counter, RandomSource& random) {
    const ShotDamageRange range = DamageRangeOf(type, stats);
    // The draw is skipped for an empty range: TEC 3 gives 0 to 0 and deals 0, while TEC 24 gives 4
    // to 6 and deals 4 or 5.
    int damage = range.to > range.from ? random.Range(range.from, range.to) : range.from;
    if (counter) damage *= 2;
    return damage;
}
