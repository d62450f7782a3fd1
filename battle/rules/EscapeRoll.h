#pragma once
// Whether the party gets away: some battles never let it, otherwise 71 draws in 100 succeed.
#include "cutscenes/records/ECUTID.h"

class RandomSource;

struct EscapeBattle {
    bool CUTSUB_FLG = false;              // a sub cut scene's battle
    bool OpeningFLG_8 = false;            // the story's opening battle
    bool GATEBATTLE_FLG = false;          // started at a gate
    CUT::ECUTID cid = CUT::ECUTID::NONE;  // the event's cut scene, NONE without one
};

enum class EscapeResult { Refused, Failed, Escaped };

bool EscapeForbidden(const EscapeBattle& b);
bool EscapeDrawSucceeds(int draw);  // draw in [0, 100)
// Draws only when the battle allows an escape.
EscapeResult RollEscape(const EscapeBattle& b, RandomSource& random);
