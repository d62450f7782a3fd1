/*
 * Maps the game mode to a reload's price label and HP factor; the two switches must agree, as -25%
 * pairs with 0.75.
 */
#include "cards/rules/ReloadPrice.h"

#include <cstdio>

std::optional<std::string> ReloadPricePercent(EGAMEMODE mode) {
    switch (mode) {
        case EGAMEMODE::EASY:
            return "-10%";
        case EGAMEMODE::NORMAL:
            return "-25%";
        case EGAMEMODE::HARD:
            return "-50%";
        default:
            return std::nullopt;
    }
}

int HpAfterReload(EGAMEMODE mode, int hp) {
    float factor;
    switch (mode) {
        case EGAMEMODE::EASY:
            factor = 0.9f;
            break;
        case EGAMEMODE::NORMAL:
            factor = 0.75f;
            break;
        case EGAMEMODE::HARD:
            factor = 0.5f;
            break;
        default:
            return hp;
    }
    const int paid = static_cast<int>(static_cast<float>(hp) * factor);
    // On NORMAL 99 HP gives 74.25, cut to 74; 1 HP gives 0.75, cut to 0 and raised to 1.
    return paid == 0 ? 1 : paid;
}

std::string PileCounterText(int pile) {
    char buf[24];
    // A pile of 5 gives x05, one of 120 gives x120.
    std::snprintf(buf, sizeof buf, "x%02d", pile);
    return buf;
}
