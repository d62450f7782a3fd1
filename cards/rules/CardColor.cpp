/*
 * Picks the card's backing colour by fixed priority, with death ahead of selection.
 */
#include "cards/rules/CardColor.h"

#include "cards/records/CardKindGroups.h"

Color CardBackingColor(bool selected, bool unionCard, ESPSTATUS status, ESPID kind) {
    const bool badStatus = status == ESPSTATUS::OTD;
    const bool standingGuard = CardKindGroups::IsGuardBForm(kind);
    if (selected) {
        // The order decides when several hold: union, then OTD, then standing guard.
        if (unionCard) return {0.9f, 0.1f, 0.6f, 1};
        if (badStatus) return {0.8f, 0.1f, 1, 1};
        if (standingGuard) return {0, 0.6f, 1, 1};
        return {1, 0.84f, 0, 1};
    }
    // An unselected card ignores unionCard, and OTD and standing guard look alike.
    if (badStatus || standingGuard) return {0.3f, 0.1f, 1, 0.5f};
    return {0.09f, 0.07f, 0, 1};
}

Color CardDeathColor(bool dead, bool selected, bool unionCard, ESPSTATUS status, ESPID kind) {
    if (dead) return {0.4f, 0.3f, 0.5f, 0.2f};
    return CardBackingColor(selected, unionCard, status, kind);
}
