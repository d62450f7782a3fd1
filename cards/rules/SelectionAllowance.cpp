/*
 * Two stateless tests: the first decides whether a card counts, and the second takes that answer
 * as counted.
 */
#include "cards/rules/SelectionAllowance.h"

#include "cards/records/CardKindGroups.h"

bool IsCountedCard(bool partyCard, ESPSTATUS status, ESPID kind, bool petrified) {
    return partyCard && status != ESPSTATUS::OTD && !CardKindGroups::IsGuardBForm(kind) && !petrified;
}

bool SelectionRefused(bool counted, int selected, int allowance) { return counted && selected >= allowance; }
