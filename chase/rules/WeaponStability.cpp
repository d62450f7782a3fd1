/*
 * Adds a fixed weapon bonus to a share of the driver's speed, beside a fixed label: SPD 200 with
 * the hand gun gives 0.1 + 0.12 = 0.22.
 */
#include "chase/rules/WeaponStability.h"

std::optional<WeaponStability> StabilityWith(ESHOTTYPE weapon, int SPD) {
    const float base = static_cast<float>(SPD) / 2000.0f;
    switch (weapon) {
        case ESHOTTYPE::HANDGUN:
            return WeaponStability{base + 0.12f, "70%"};
        case ESHOTTYPE::PSYKICK_FLAME:
            return WeaponStability{base + 0.18f, "80%"};
        case ESHOTTYPE::SLASH:
            return WeaponStability{base + 0.08f, "50%"};
        default:
            return std::nullopt;
    }
}
