/*
 * Adds before multiplying: hate 5 with power 100 gives 15, or 300 for a high-hate kind.
 */
#include "cards/rules/UseHate.h"

#include "cards/records/CardKindGroups.h"

float HateAfterUse(float hate, float totalMag, ESPID kind) {
    hate += totalMag / 10.0f;
    if (CardKindGroups::IsHighHate(kind)) hate *= 20.0f;
    return hate;
}
