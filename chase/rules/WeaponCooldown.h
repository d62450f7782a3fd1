#pragma once
// The pause after each shot before a weapon fires again: a short first wait (the gun's recoil swings back
// after it), then the rest.
#include "chase/records/ESHOTTYPE.h"

struct WeaponCooldown {
    float first = 0, rest = 0;
    float total() const { return first + rest; }
};

// Hand gun 0.02 + 0.2, psy flame 0.02 + 0.4, slash 0.02 + 0.8; other types have none.
inline WeaponCooldown CooldownOf(ESHOTTYPE type) {
    switch (type) {
        case ESHOTTYPE::HANDGUN:
            return {0.02f, 0.2f};
        case ESHOTTYPE::PSYKICK_FLAME:
            return {0.02f, 0.4f};
        case ESHOTTYPE::SLASH:
            return {0.02f, 0.8f};
        default:
            return {};
    }
}
