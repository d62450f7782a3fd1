/*
 * Refuses the escape in battles that forbid it and settles the rest with a single draw, so a
 * refused attempt leaves the random sequence where it was.
 */
#include "battle/rules/EscapeRoll.h"

#include "engine/core/Random.h"

bool EscapeForbidden(const EscapeBattle& b) {
    return b.CUTSUB_FLG || b.OpeningFLG_8 || b.GATEBATTLE_FLG || b.cid == CUT::ECUTID::C_EXPRESSMISSION01 ||
           b.cid == CUT::ECUTID::C_EXPRESSMISSION02;
}

// The bound is inclusive: 70 gets away, 71 does not.
bool EscapeDrawSucceeds(int draw) { return draw <= 70; }

EscapeResult RollEscape(const EscapeBattle& b, RandomSource& random) {
    if (EscapeForbidden(b)) return EscapeResult::Refused;
    return EscapeDrawSucceeds(random.Range(0, 100)) ? EscapeResult::Escaped : EscapeResult::Failed;
}
